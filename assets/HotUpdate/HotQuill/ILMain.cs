// The sample hot-fix assembly. Its entry opens the update's own screen from the downloaded bundle,
// shows the update's own picture and plays its own chime (both from bundles too), puts an
// interpreted component on the cup that dances it every frame, finds that component again by its
// exact type, and hands the game two delegates: a frame handler and a status text. What it cannot
// load it throws, so that the boot reports the entry as failed rather than as run.
using System;
using HotHost;

namespace HotQuill.HotGame
{
    /// What the update's screen says, read with the host's JSON mapper.
    public class QuillNote
    {
        public string title;
        public float speed;
    }

    /// Swings its node along a figure of eight and tilts it, once a frame.
    public class CupDance : Behaviour
    {
        public float speed;  // components are made without a constructor: Awake gives the default
        public int frames;
        float phase;
        Vector2 home;

        void Awake()
        {
            home = node.Position;
            if (speed == 0) speed = 1;
        }

        void Update()
        {
            phase += Time.deltaTime * speed;
            frames++;
            node.Position = home + new Vector2((float)Math.Sin(phase * 2) * 250, (float)Math.Sin(phase * 4) * 50);
            node.Angle = (float)Math.Sin(phase * 3) * 14;
        }

        public override string ToString() { return "CupDance after " + frames + " frames"; }
    }

    public static class ILMain
    {
        public static void Main()
        {
            Log.CI("2762BD", "HotQuill: 热更入口开始运行");
            QuillNote note = JsonMapper.ToObject<QuillNote>("{\"title\":\"热更新已生效\",\"speed\":1.5}");
            Node view = Resources.Instantiate("UI/MIDDLE_UI/HotQuillView", Node.Find("BootCanvas"));
            if (view == null) throw new InvalidOperationException("更新包里的界面没有加载");
            view.Child("panel/title/Text").Text = note.title;
            Node season = view.Child("panel/season");
            if (!Resources.SetSprite(season, "Sprite/HotSeason/TaroCup"))
                throw new InvalidOperationException("更新包里的图片没有加载");
            season.SetActive(true);
            if (Audio.Play("Audio/HotChime") < 0) throw new InvalidOperationException("更新包里的提示音没有加载");
            view.Child("panel/extras").Text = "右边的图和刚才的提示音也来自更新包";
            Node cup = view.Child("panel/stage/cup");
            CupDance dance = cup.AddComponent<CupDance>();
            dance.speed = note.speed;
            CupDance found = cup.GetComponent<CupDance>();
            view.Child("panel/found").Text = found == dance ? "找到组件：" + found.GetType().Name : "没有找到组件";
            Node frames = view.Child("panel/frames");
            Bridge.onUpdate += () => { frames.Text = "已跳动 " + found.frames + " 帧"; };
            Host.Hand("quill.status", new Func<string>(() => found.GetType().FullName + " " + found.frames));
            Log.CI("2762BD", "HotQuill: " + JsonMapper.ToJson(note));
        }
    }
}
