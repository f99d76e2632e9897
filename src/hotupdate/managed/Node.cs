// A scene node of the game, as interpreted code sees it: found by path, moved, named, switched, and
// given components. A node that the game has destroyed reads as not alive; moving or naming it does
// nothing, and adding or getting a component on it is a NullReferenceException, as on a null node.
using System;

namespace HotHost
{
    public sealed class Node
    {
        internal readonly long id;

        internal Node(long id) { this.id = id; }

        internal static Node FromId(long id) { return id == 0 ? null : new Node(id); }

        /// The active node at this path ("UI/Canvas/MIDDLE_UI"), or null.
        public static Node Find(string path) { return FromId(Native.Node_Find(path)); }
        /// A descendant by relative path, or null.
        public Node Child(string path) { return FromId(Native.Node_Child(id, path)); }

        public bool Alive { get { return Native.Node_Alive(id); } }
        public string Name { get { return Native.Node_Name(id); } }
        /// Canvas units relative to the parent's anchors.
        public Vector2 Position
        {
            get { float x, y; Native.Node_GetPosition(id, out x, out y); return new Vector2(x, y); }
            set { Native.Node_SetPosition(id, value.x, value.y); }
        }
        /// Degrees, counter-clockwise.
        public float Angle
        {
            get { return Native.Node_GetAngle(id); }
            set { Native.Node_SetAngle(id, value); }
        }
        /// The text of the node's label; empty when it has none.
        public string Text
        {
            get { return Native.Node_GetText(id); }
            set { Native.Node_SetText(id, value); }
        }
        public void SetActive(bool active) { Native.Node_SetActive(id, active); }

        /// Adds a component: an interpreted one (a Behaviour) or one of the game's (a HostComponent).
        public T AddComponent<T>() where T : class { Live(); return (T)Native.Node_AddComponent(id, typeof(T)); }
        /// The first component of exactly this type (derived types do not match), or null.
        public T GetComponent<T>() where T : class { Live(); return (T)Native.Node_GetComponent(id, typeof(T)); }

        void Live()
        {
            if (!Native.Node_Alive(id)) throw new NullReferenceException("the node has been destroyed");
        }

        public override bool Equals(object other) { var node = other as Node; return node != null && node.id == id; }
        public override int GetHashCode() { return id.GetHashCode(); }
        public override string ToString() { return "Node " + Name; }
    }

    /// A component of the game itself, reached by its registered type name (the class's name).
    public class HostComponent
    {
        public Node node { get; internal set; }
    }

    /// Loads node templates, sprites and sounds through the game's loader, which reads the bundles
    /// on the hot path.
    public static class Resources
    {
        /// Shows the sprite at a resource path ("Sprite/Group/Name") on the node's image; false when
        /// the sprite cannot be loaded or the node has no image.
        public static bool SetSprite(Node node, string path)
        {
            return node != null && Native.Resources_SetSprite(node.id, path);
        }
        /// Builds the template at a resource path under `parent`; null when it cannot be loaded.
        public static Node Instantiate(string path, Node parent)
        {
            return Node.FromId(Native.Resources_Instantiate(path, parent == null ? 0 : parent.id));
        }
    }

    public static class Audio
    {
        /// Plays the sound clip at a resource path ("Audio/Name") once, at the game's effect volume;
        /// its length in seconds, or a negative number when it cannot be loaded.
        public static float Play(string path) { return Native.Audio_Play(path); }
    }

    public static class Time
    {
        /// Seconds since the last frame.
        public static float deltaTime { get { return Native.Time_DeltaTime(); } }
    }
}
