// A test assembly: an entry that fails, a component whose frame step fails, a probe of the
// component redirections, delegates of several signatures, a destroyed node, and bridge handlers
// that come and go on several threads, and routines handed to the host: one with its own members and
// one the compiler writes.
using System;
using System.Threading;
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

    /// Counts to three; says when it was reset or disposed.
    public class Countdown : System.Collections.IEnumerator, IDisposable
    {
        int step;
        public static string events = "";
        public object Current { get { return step == 0 ? null : (object)("step " + step); } }
        public bool MoveNext() { return ++step <= 3; }
        public void Reset() { step = 0; events += "reset "; }
        public void Dispose() { events += "disposed"; }
        public override string ToString() { return "countdown at " + step; }
    }

    public static class ILMain
    {
        static System.Collections.IEnumerator Written()
        {
            yield return 7;
            yield return "eight";
        }

        /// Hands a routine of each kind and what the first one saw.
        public static void Routines()
        {
            Host.Hand("countdown", new Func<object>(() => new Countdown()));
            Host.Hand("written", new Func<object>(() => Written()));
            Host.Hand("events", new Func<string>(() => Countdown.events));
        }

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

        public static void Delegates()
        {
            bool predicate = Host.Hand("predicate", new Predicate<int>(x => x > 2));
            bool comparison = Host.Hand("comparison", new Comparison<int>((a, b) => a - b));
            bool vector = Host.Hand("vector3", new Func<Vector3>(() => new Vector3(1, 2, 3)));
            string report = predicate + " " + comparison + " " + vector;
            Host.Hand("delegates", new Func<string>(() => report));
        }

        static Node doomed;
        public static void Keep() { doomed = Node.Find("Doomed"); }
        /// Uses the kept node after the game destroyed it: both component operations must throw.
        public static void UseGone()
        {
            string report = "";
            try { doomed.AddComponent<Walker>(); report += "add=none"; }
            catch (NullReferenceException) { report += "add=null-reference"; }
            try { doomed.GetComponent<Walker>(); report += " get=none"; }
            catch (NullReferenceException) { report += " get=null-reference"; }
            Host.Hand("gone", new Func<string>(() => report));
        }

        /// Adds and removes frame handlers on four threads at once.
        public static void Churn()
        {
            var threads = new Thread[8];
            for (int t = 0; t < threads.Length; ++t)
            {
                threads[t] = new Thread(() =>
                {
                    for (int i = 0; i < 3000; ++i)
                    {
                        int seen = i;
                        Action handler = () => { seen++; };
                        Bridge.onUpdate += handler;
                        Bridge.onUpdate -= handler;
                    }
                });
                threads[t].Start();
            }
            foreach (var thread in threads) thread.Join();
        }
    }

    public class Record
    {
        public string name;
        public int count;
        public System.Collections.Generic.List<string> tags;
    }
}
