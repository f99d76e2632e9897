// The game's frame and application moments as events. Handlers are delegates handed to the game,
// which calls them from the main thread; adding and removing them is safe from any thread.
using System;
using System.Collections.Generic;

namespace HotHost
{
    public static class Bridge
    {
        enum Kind { Update, GUI, FixedUpdate, LateUpdate, ApplicationQuit, ApplicationFocus, ApplicationPause }

        static readonly Dictionary<Delegate, int> ids = new Dictionary<Delegate, int>();

        static void Add(Kind kind, Delegate handler)
        {
            if (handler == null) return;
            int id = Native.Bridge_Add((int)kind, handler);
            if (id != 0) lock (ids) ids[handler] = id;
        }
        static void Remove(Kind kind, Delegate handler)
        {
            int id;
            if (handler == null) return;
            lock (ids) { if (!ids.TryGetValue(handler, out id)) return; ids.Remove(handler); }
            Native.Bridge_Remove((int)kind, id);
        }

        public static event Action onUpdate { add { Add(Kind.Update, value); } remove { Remove(Kind.Update, value); } }
        public static event Action onGUI { add { Add(Kind.GUI, value); } remove { Remove(Kind.GUI, value); } }
        public static event Action onFixedUpdate { add { Add(Kind.FixedUpdate, value); } remove { Remove(Kind.FixedUpdate, value); } }
        public static event Action onLateUpdate { add { Add(Kind.LateUpdate, value); } remove { Remove(Kind.LateUpdate, value); } }
        public static event Action onApplicationQuit { add { Add(Kind.ApplicationQuit, value); } remove { Remove(Kind.ApplicationQuit, value); } }
        public static event Action<bool> onApplicationFocus { add { Add(Kind.ApplicationFocus, value); } remove { Remove(Kind.ApplicationFocus, value); } }
        public static event Action<bool> onApplicationPause { add { Add(Kind.ApplicationPause, value); } remove { Remove(Kind.ApplicationPause, value); } }
    }

    public static class Host
    {
        /// Hands a delegate to the game under a name, for the game to call back; false when the game
        /// has no registration for its signature.
        public static bool Hand(string name, Delegate handler) { return Native.Host_Hand(name, handler); }
    }
}
