// The game's log, for interpreted code: information lines, coloured lines, warnings and errors.
namespace HotHost
{
    public static class Log
    {
        public static void I(string message) { Native.Log_Write(0, null, message); }
        public static void W(string message) { Native.Log_Write(1, null, message); }
        public static void E(string message) { Native.Log_Write(2, null, message); }
        /// A coloured information line; `color` is six hex digits such as "2762BD".
        public static void CI(string color, string message) { Native.Log_Write(0, color, message); }
    }
}
