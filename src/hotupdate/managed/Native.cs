// The calls into the game that the host library is built on. They are implemented by the game's
// interpreter host and exist only while it runs.
using System;
using System.Runtime.CompilerServices;

namespace HotHost
{
    internal static class Native
    {
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern long Node_Find(string path);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern long Node_Child(long node, string path);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern bool Node_Alive(long node);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern string Node_Name(long node);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Node_GetPosition(long node, out float x, out float y);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Node_SetPosition(long node, float x, float y);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern float Node_GetAngle(long node);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Node_SetAngle(long node, float degrees);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Node_SetActive(long node, bool active);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern string Node_GetText(long node);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Node_SetText(long node, string text);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern object Node_AddComponent(long node, Type type);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern object Node_GetComponent(long node, Type type);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern long Resources_Instantiate(string path, long parent);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern bool Resources_SetSprite(long node, string path);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern float Audio_Play(string path);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Log_Write(int level, string color, string message);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern int Bridge_Add(int kind, Delegate handler);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Bridge_Remove(int kind, int id);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern bool Host_Hand(string name, Delegate handler);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern float Time_DeltaTime();
    }
}
