// A test assembly: an entry that fails, a component whose frame step fails, and a probe of the
// component redirections.
using System;
using HotHost;

namespace HotQuill.HotGame
{
    public class Stumble : Behaviour
    {
        public int steps;
        void Update()
        {
            steps++;
            throw new InvalidOperationException("stumbled at step " + steps);
        }
    }

    public class Walker : Behaviour { public int woken; void Awake() { woken++; } }
    public class Runner : Walker { }

    public static class ILMain
    {
        public static void Main() { throw new InvalidOperationException("the entry fails on purpose"); }

        /// Adds a Runner to the node "Probe" and reports what the redirections found.
        public static void Probe()
        {
            Node node = Node.Find("Probe");
            Runner runner = node.AddComponent<Runner>();
            Walker asBase = node.GetComponent<Walker>();
            Runner exact = node.GetComponent<Runner>();
            string report = "woken=" + runner.woken + " base=" + (asBase == null ? "none" : "found") +
                            " exact=" + (exact == runner ? "same" : "other");
            Host.Hand("probe", new Func<string>(() => report));
            var record = JsonMapper.ToObject<Record>("{\"name\":\"杯\",\"count\":3,\"tags\":[\"a\",\"b\"],\"skip\":1}");
            Host.Hand("json", new Func<string>(() => JsonMapper.ToJson(record)));
            Vector3 v = Quaternion.Euler(0, 0, 90) * new Vector3(1, 0, 0);
            Host.Hand("vector", new Func<string>(() => v.ToString()));
        }

        public static void Trip() { Node.Find("Probe").AddComponent<Stumble>(); }
    }

    public class Record
    {
        public string name;
        public int count;
        public System.Collections.Generic.List<string> tags;
    }
}
