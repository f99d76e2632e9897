// The base of interpreted components. The game keeps an adaptor component on the node that calls the
// moments an interpreted class declares, by name, without parameters: Awake, Start, Update,
// OnDestroy and OnPointerDown. Instances are made by Node.AddComponent, never with new.
namespace HotHost
{
    public abstract class Behaviour
    {
        /// The node the component sits on.
        public Node node { get; internal set; }
        /// The adaptor that hosts this instance in the game.
        internal long adaptor;

        public T GetComponent<T>() where T : class { return node.GetComponent<T>(); }
    }
}
