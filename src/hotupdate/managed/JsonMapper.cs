// The JSON mapper for interpreted records: public fields and properties by name, in declaration
// order, numbers, booleans, texts, lists, arrays, string-keyed dictionaries and nested records.
// Reading is lenient like the game's own mapper: unknown members are skipped, members of the wrong
// kind keep their new-record value.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.Reflection;
using System.Text;

namespace HotHost
{
    public static class JsonMapper
    {
        public static string ToJson(object value) { var b = new StringBuilder(); Write(b, value); return b.ToString(); }

        public static T ToObject<T>(string json) { return (T)ToObject(typeof(T), json); }

        public static object ToObject(Type type, string json)
        {
            int at = 0;
            object tree = Parse(json, ref at);
            return Convert(tree, type);
        }

        static void Write(StringBuilder b, object value)
        {
            if (value == null) { b.Append("null"); return; }
            if (value is string) { Quote(b, (string)value); return; }
            if (value is bool) { b.Append((bool)value ? "true" : "false"); return; }
            if (value is float || value is double || value is decimal)
            {
                b.Append(System.Convert.ToDouble(value).ToString("R", CultureInfo.InvariantCulture)); return;
            }
            if (value.GetType().IsPrimitive || value is Enum) { b.Append(System.Convert.ToInt64(value).ToString(CultureInfo.InvariantCulture)); return; }
            var map = value as IDictionary;
            if (map != null)
            {
                b.Append('{'); bool first = true;
                foreach (DictionaryEntry e in map) { if (!first) b.Append(','); first = false; Quote(b, e.Key.ToString()); b.Append(':'); Write(b, e.Value); }
                b.Append('}'); return;
            }
            var list = value as IEnumerable;
            if (list != null)
            {
                b.Append('['); bool first = true;
                foreach (object item in list) { if (!first) b.Append(','); first = false; Write(b, item); }
                b.Append(']'); return;
            }
            b.Append('{'); bool firstMember = true;
            foreach (MemberInfo m in Members(value.GetType()))
            {
                if (!firstMember) b.Append(','); firstMember = false;
                Quote(b, m.Name); b.Append(':');
                var f = m as FieldInfo;
                Write(b, f != null ? f.GetValue(value) : ((PropertyInfo)m).GetValue(value, null));
            }
            b.Append('}');
        }

        static IEnumerable<MemberInfo> Members(Type type)
        {
            foreach (MemberInfo m in type.GetMembers(BindingFlags.Public | BindingFlags.Instance))
            {
                if (m is FieldInfo) yield return m;
                var p = m as PropertyInfo;
                if (p != null && p.CanRead && p.CanWrite && p.GetIndexParameters().Length == 0) yield return m;
            }
        }

        static void Quote(StringBuilder b, string s)
        {
            b.Append('"');
            foreach (char c in s)
            {
                switch (c)
                {
                    case '"': b.Append("\\\""); break;
                    case '\\': b.Append("\\\\"); break;
                    case '\n': b.Append("\\n"); break;
                    case '\r': b.Append("\\r"); break;
                    case '\t': b.Append("\\t"); break;
                    default: if (c < 0x20) b.Append("\\u").Append(((int)c).ToString("x4")); else b.Append(c); break;
                }
            }
            b.Append('"');
        }

        static object Convert(object tree, Type type)
        {
            if (tree == null) return type.IsValueType ? Activator.CreateInstance(type) : null;
            if (type == typeof(object)) return tree;
            if (type == typeof(string)) return tree as string;
            if (type == typeof(bool)) return tree is bool ? tree : false;
            if (type.IsEnum) return tree is double ? Enum.ToObject(type, (long)(double)tree) : Activator.CreateInstance(type);
            if (type.IsPrimitive || type == typeof(decimal))
                return tree is double ? System.Convert.ChangeType((double)tree, type, CultureInfo.InvariantCulture) : Activator.CreateInstance(type);
            if (type.IsArray)
            {
                var items = tree as List<object>;
                if (items == null) return null;
                Array array = Array.CreateInstance(type.GetElementType(), items.Count);
                for (int i = 0; i < items.Count; ++i) array.SetValue(Convert(items[i], type.GetElementType()), i);
                return array;
            }
            if (type.IsGenericType && type.GetGenericTypeDefinition() == typeof(List<>))
            {
                var items = tree as List<object>;
                if (items == null) return null;
                var list = (IList)Activator.CreateInstance(type);
                foreach (object item in items) list.Add(Convert(item, type.GetGenericArguments()[0]));
                return list;
            }
            var members = tree as Dictionary<string, object>;
            if (members == null) return null;
            if (type.IsGenericType && type.GetGenericTypeDefinition() == typeof(Dictionary<,>))
            {
                var map = (IDictionary)Activator.CreateInstance(type);
                foreach (var pair in members) map[pair.Key] = Convert(pair.Value, type.GetGenericArguments()[1]);
                return map;
            }
            object record = Activator.CreateInstance(type);
            foreach (MemberInfo m in Members(type))
            {
                object member;
                if (!members.TryGetValue(m.Name, out member)) continue;
                var f = m as FieldInfo;
                Type memberType = f != null ? f.FieldType : ((PropertyInfo)m).PropertyType;
                if (member == null && memberType.IsValueType) continue;
                object value = Convert(member, memberType);
                if (value == null && member != null) continue;  // the wrong kind: keep the new-record value
                if (f != null) f.SetValue(record, value); else ((PropertyInfo)m).SetValue(record, value, null);
            }
            return record;
        }

        static void Skip(string s, ref int at) { while (at < s.Length && char.IsWhiteSpace(s[at])) ++at; }

        static object Parse(string s, ref int at)
        {
            Skip(s, ref at);
            if (at >= s.Length) throw new FormatException("JSON ends early");
            char c = s[at];
            if (c == '{')
            {
                var members = new Dictionary<string, object>();
                ++at; Skip(s, ref at);
                if (at < s.Length && s[at] == '}') { ++at; return members; }
                for (;;)
                {
                    Skip(s, ref at);
                    string key = (string)Parse(s, ref at);
                    Skip(s, ref at); Expect(s, ref at, ':');
                    members[key] = Parse(s, ref at);
                    Skip(s, ref at);
                    if (at < s.Length && s[at] == ',') { ++at; continue; }
                    Expect(s, ref at, '}'); return members;
                }
            }
            if (c == '[')
            {
                var items = new List<object>();
                ++at; Skip(s, ref at);
                if (at < s.Length && s[at] == ']') { ++at; return items; }
                for (;;)
                {
                    items.Add(Parse(s, ref at));
                    Skip(s, ref at);
                    if (at < s.Length && s[at] == ',') { ++at; continue; }
                    Expect(s, ref at, ']'); return items;
                }
            }
            if (c == '"')
            {
                var b = new StringBuilder(); ++at;
                while (at < s.Length && s[at] != '"')
                {
                    if (s[at] == '\\' && at + 1 < s.Length)
                    {
                        char e = s[++at];
                        if (e == 'n') b.Append('\n'); else if (e == 't') b.Append('\t'); else if (e == 'r') b.Append('\r');
                        else if (e == 'b') b.Append('\b'); else if (e == 'f') b.Append('\f');
                        else if (e == 'u' && at + 4 < s.Length) { b.Append((char)int.Parse(s.Substring(at + 1, 4), NumberStyles.HexNumber)); at += 4; }
                        else b.Append(e);
                        ++at;
                    }
                    else b.Append(s[at++]);
                }
                Expect(s, ref at, '"');
                return b.ToString();
            }
            if (string.CompareOrdinal(s, at, "true", 0, 4) == 0) { at += 4; return true; }
            if (string.CompareOrdinal(s, at, "false", 0, 5) == 0) { at += 5; return false; }
            if (string.CompareOrdinal(s, at, "null", 0, 4) == 0) { at += 4; return null; }
            int start = at;
            while (at < s.Length && "+-.eE0123456789".IndexOf(s[at]) >= 0) ++at;
            if (start == at) throw new FormatException("unexpected '" + c + "' in JSON");
            return double.Parse(s.Substring(start, at - start), CultureInfo.InvariantCulture);
        }

        static void Expect(string s, ref int at, char c)
        {
            if (at >= s.Length || s[at] != c) throw new FormatException("expected '" + c + "' in JSON");
            ++at;
        }
    }
}
