# -*- python -*-
"""omniidl back-end: default servants of the development server.

  omniidl -p devserver/gen -bdevservants [-Wbstub=Varnel.hh] -C OUTDIR Varnel.idl

writes DevServants.hh and DevServants.cc (-Wbstub: the omniORB stub header to include,
by default the IDL file's name with .hh). For every interface of the IDL (included files
too) it emits a servant class deriving from the POA skeleton that implements every
operation, inherited ones included:

  - a registered handler (TServantHandlers::Interface_Operation, by declaring interface)
    always wins;
  - GetXxx() returning a plain value reads store attribute "Xxx" of the target object;
  - SetXxx(v) without a result stages store attribute "Xxx";
  - anything else raises CORBA::NO_IMPLEMENT.

Plain values: integers, enums, floats, booleans, strings, sequences of those (octets as a
byte block), object references, sequences of object references, and structs made of
plain values (field F of attribute "Xxx" is attribute "Xxx.F").

The C++ signatures come from omniidl's own C++ back-end modules, so they match the
skeletons exactly.
"""

import os

from omniidl import idlast, idltype, idlvisitor
from omniidl_be.cxx import ast, call, config, id, iface, types

INT_KINDS = (idltype.tk_short, idltype.tk_long, idltype.tk_longlong, idltype.tk_ushort,
             idltype.tk_ulong, idltype.tk_ulonglong, idltype.tk_octet, idltype.tk_char,
             idltype.tk_enum, idltype.tk_float, idltype.tk_double)


class Collector(idlvisitor.AstVisitor):
    """Every interface of the tree, in declaration order."""

    def __init__(self):
        self.interfaces = []

    def visitAST(self, node):
        for n in node.declarations():
            n.accept(self)

    def visitModule(self, node):
        for n in node.definitions():
            n.accept(self)

    def visitInterface(self, node):
        if not node.local() and not node.abstract():
            self.interfaces.append(node)


def flat_name(decl):
    return "_".join(decl.scopedName())


def cxx_name(decl):
    return id.Name(decl.scopedName()).fullyQualify()


def deref(t):
    """The type behind any typedefs."""
    while t.kind() == idltype.tk_alias:
        t = t.decl().alias().aliasType()
    return t


def is_array(t):
    return types.Type(t).array()


def interface_of(t):
    decl = t.decl()
    if isinstance(decl, idlast.Forward):
        decl = decl.fullDecl()
    return decl


def classify(t):
    """A short name of how a value of type t maps to a store attribute, or None."""
    if is_array(t):
        return None
    t = deref(t)
    k = t.kind()
    if k in INT_KINDS:
        return "int"
    if k == idltype.tk_boolean:
        return "bool"
    if k == idltype.tk_string:
        return "string"
    if k == idltype.tk_objref:
        return "ref"
    if k == idltype.tk_sequence:
        if is_array(t.seqType()):
            return None
        e = deref(t.seqType())
        ek = e.kind()
        if ek == idltype.tk_octet:
            return "bytes"
        if ek in INT_KINDS or ek == idltype.tk_boolean:
            return "intseq"
        if ek == idltype.tk_string:
            return "stringseq"
        if ek == idltype.tk_objref:
            return "refseq"
        return None
    if k == idltype.tk_struct:
        for m in t.decl().members():
            for d in m.declarators():
                if d.sizes() or classify(m.memberType()) is None:
                    return None
        return "struct"
    return None


def seq_element_iface(t):
    return cxx_name(interface_of(deref(deref(t).seqType())))


def read_into(t, target, key, out):
    """Lines that fill target (an lvalue of type t) from attribute key."""
    c = classify(t)
    d = deref(t)
    if c == "int":
        out.append('%s = static_cast<%s>(TServantBase::ReadInt(_call, "%s"));' % (target, types.Type(d).base(), key))
    elif c == "bool":
        out.append('%s = TServantBase::ReadBool(_call, "%s");' % (target, key))
    elif c == "string":
        out.append('%s = TServantBase::ReadString(_call, "%s");' % (target, key))
    elif c == "ref":
        out.append('%s = TServantBase::ReadRef<%s>(_call, "%s");' % (target, cxx_name(interface_of(d)), key))
    elif c == "bytes":
        out.append('TServantBase::ReadByteSeq(_call, "%s", %s);' % (key, target))
    elif c == "intseq":
        out.append('TServantBase::ReadIntSeq(_call, "%s", %s);' % (key, target))
    elif c == "stringseq":
        out.append('TServantBase::ReadStringSeq(_call, "%s", %s);' % (key, target))
    elif c == "refseq":
        out.append('TServantBase::ReadRefSeq<%s>(_call, "%s", %s);' % (seq_element_iface(d), key, target))
    elif c == "struct":
        for m in d.decl().members():
            for dcl in m.declarators():
                read_into(m.memberType(), "%s.%s" % (target, id.mapID(dcl.identifier())),
                          "%s.%s" % (key, dcl.identifier()), out)


def stage_from(t, source, key, member, out):
    """Lines that stage attribute key from source (a value of type t)."""
    c = classify(t)
    d = deref(t)
    # String and reference members of a struct are wrappers; .in() gives the plain value.
    plain = source + ".in()" if member else source
    if c == "int":
        out.append('TServantBase::StageInt(_call, "%s", static_cast<std::int64_t>(%s));' % (key, source))
    elif c == "bool":
        out.append('TServantBase::StageBool(_call, "%s", %s);' % (key, source))
    elif c == "string":
        out.append('TServantBase::StageString(_call, "%s", %s);' % (key, plain))
    elif c == "ref":
        out.append('TServantBase::StageRef(_call, "%s", %s);' % (key, plain))
    elif c == "bytes":
        out.append('TServantBase::StageByteSeq(_call, "%s", %s);' % (key, source))
    elif c == "intseq":
        out.append('TServantBase::StageIntSeq(_call, "%s", %s);' % (key, source))
    elif c == "stringseq":
        out.append('TServantBase::StageStringSeq(_call, "%s", %s);' % (key, source))
    elif c == "refseq":
        out.append('TServantBase::StageRefSeq(_call, "%s", %s);' % (key, source))
    elif c == "struct":
        for m in d.decl().members():
            for dcl in m.declarators():
                stage_from(m.memberType(), "%s.%s" % (source, id.mapID(dcl.identifier())),
                           "%s.%s" % (key, dcl.identifier()), True, out)


def getter_body(t, key):
    """Body lines of a plain getter returning type t from attribute key."""
    c = classify(t)
    d = deref(t)
    if c == "int":
        return ['return static_cast<%s>(TServantBase::ReadInt(_call, "%s"));' % (types.Type(d).base(), key)]
    if c == "bool":
        return ['return TServantBase::ReadBool(_call, "%s");' % key]
    if c == "string":
        return ['return TServantBase::ReadString(_call, "%s");' % key]
    if c == "ref":
        return ['return TServantBase::ReadRef<%s>(_call, "%s");' % (cxx_name(interface_of(d)), key)]
    base = types.Type(t).base()
    out = []
    if c == "struct" and not types.Type(t).variable():
        out.append("%s result{};" % base)
        read_into(t, "result", key, out)
        out.append("return result;")
        return out
    # Variable structs and sequences are returned by pointer; the ORB frees them.
    out.append("auto result = std::make_unique<%s>();" % base)
    read_into(t, "(*result)", key, out)
    out.append("return result.release();")
    return out


class Op:
    """One callable as the servant implements it."""

    def __init__(self, owner, ident, ret, params, contexts, plain):
        self.owner = owner          # declaring interface
        self.ident = ident          # IDL name, e.g. GetName or _get_Count
        self.ret = ret              # idltype of the result
        self.params = params        # [(cxx type, cxx name, idltype, direction)]
        self.contexts = contexts
        self.plain = plain          # None, ("get", key) or ("set", key)

    def slot(self):
        return "%s_%s" % (flat_name(self.owner), self.ident)

    def label(self):
        return "%s.%s" % (".".join(self.owner.scopedName()), self.ident)

    def cxx_ret(self):
        return types.Type(self.ret).op(types.RET)


def plain_kind(ident, ret, params):
    if ident.startswith("Get") and len(ident) > 3 and not params and \
            ret.kind() != idltype.tk_void and classify(ret) is not None:
        return ("get", ident[3:])
    if ident.startswith("Set") and len(ident) > 3 and len(params) == 1 and \
            ret.kind() == idltype.tk_void and params[0][3] == types.IN and \
            classify(params[0][2]) is not None:
        return ("set", ident[3:])
    return None


def callables_of(intf):
    ops = []
    for c in intf.callables():
        if isinstance(c, idlast.Operation):
            params = []
            for p in c.parameters():
                pt = types.Type(p.paramType())
                params.append((pt.op(types.direction(p), use_out=0), id.mapID(p.identifier()),
                               p.paramType(), types.direction(p)))
            ops.append(Op(intf, id.mapID(c.identifier()), c.returnType(), params,
                          c.contexts() != [], plain_kind(c.identifier(), c.returnType(), params)))
        elif isinstance(c, idlast.Attribute):
            for ident in c.identifiers():
                name = id.mapID(ident)
                ops.append(Op(intf, "_get_" + name, c.attrType(), [], False,
                              ("get", ident) if classify(c.attrType()) else None))
                if not c.readonly():
                    pt = types.Type(c.attrType())
                    ops.append(Op(intf, "_set_" + name, idltype.Base(idltype.tk_void),
                                  [(pt.op(types.IN), "value", c.attrType(), types.IN)], False,
                                  ("set", ident) if classify(c.attrType()) else None))
    return ops


def cxx_method_name(op):
    # Attributes map to overloaded accessors named after the attribute.
    if op.ident.startswith("_get_") or op.ident.startswith("_set_"):
        return op.ident[5:]
    return op.ident


def handler_type(op):
    args = ["const TCall&"] + [p[0] for p in op.params]
    if op.contexts:
        args.append("CORBA::Context_ptr")
    return "std::function<%s(%s)>" % (op.cxx_ret(), ", ".join(args))


def all_bases(intf):
    return ast.allInherits(intf)


HEADER = """\
// Generated by the devservants omniidl back-end from %(idl)s. Do not edit.
#pragma once

#include <functional>
#include <vector>

#include "%(stub)s"
#include "ServantBase.h"

// Hand-written operations, one slot per operation of its declaring interface. A set slot
// replaces the plain attribute getter or setter too.
struct TServantHandlers {
%(slots)s
};

// What the server needs to know of each interface: its POA name, repository id, bases
// (all ancestors' repository ids) and how to make its default servant.
struct TServantInterface {
  const char* name;
  const char* repoId;
  std::vector<const char*> bases;
  PortableServer::Servant (*makeServant)(TServerState& state);
};

const std::vector<TServantInterface>& ServantInterfaces();
"""

SOURCE_HEAD = """\
// Generated by the devservants omniidl back-end from %(idl)s. Do not edit.
#include "DevServants.hh"

#include <cstdint>
#include <memory>

namespace {
"""

SOURCE_TAIL = """\
}  // namespace

const std::vector<TServantInterface>& ServantInterfaces() {
  static const std::vector<TServantInterface> interfaces = {
%(table)s
  };
  return interfaces;
}
"""


def servant_class(intf):
    cls = "T%sServant" % flat_name(intf)
    lines = ["class %s final : public virtual POA_%s, public TServantBase {" % (cls, cxx_name(intf).lstrip(":")),
             " public:",
             "  explicit %s(TServerState& state) : TServantBase(state) {}" % cls,
             ""]
    seen = set()
    for owner in [intf] + all_bases(intf):
        for op in callables_of(owner):
            name = cxx_method_name(op)
            sig_key = (name, tuple(p[0] for p in op.params))
            if sig_key in seen:
                continue
            seen.add(sig_key)
            params = ["%s %s" % (p[0], p[1]) for p in op.params]
            if op.contexts:
                params.append("CORBA::Context_ptr _ctxt")
            lines.append("  %s %s(%s) override {" % (op.cxx_ret(), name, ", ".join(params)))
            lines.append('    const TCall _call = TServantBase::Begin("%s");' % op.label())
            args = ["_call"] + [p[1] for p in op.params] + (["_ctxt"] if op.contexts else [])
            lines.append("    if (const auto& _handler = TServantBase::Handlers().%s) return _handler(%s);"
                         % (op.slot(), ", ".join(args)))
            if op.plain and op.plain[0] == "get":
                lines += ["    " + l for l in getter_body(op.ret, op.plain[1])]
            elif op.plain and op.plain[0] == "set":
                body = []
                stage_from(op.params[0][2], op.params[0][1], op.plain[1], False, body)
                lines += ["    " + l for l in body]
            else:
                lines.append("    TServantBase::NotImplemented(_call);")
            lines.append("  }")
    lines.append("};")
    lines.append("")
    lines.append("PortableServer::Servant Make%s(TServerState& state) { return new %s(state); }"
                 % (cls, cls))
    lines.append("")
    return "\n".join(lines)


def run(tree, args):
    stub = None
    for a in args:
        if a.startswith("stub="):
            stub = a[5:]
        else:
            raise SystemExit("devservants: unknown argument -Wb%s" % a)

    # The C++ back-end's helpers need the state its own run() sets up.
    call.init()
    iface.init()
    dirname, filename = os.path.split(tree.file())
    basename = os.path.splitext(filename)[0]
    config.state['Basename'] = basename
    config.state['Directory'] = dirname
    config.state['Inline Includes'] = 1
    ast.__init__(tree)
    tree.accept(id.WalkTree())
    if stub is None:
        stub = basename + ".hh"

    collector = Collector()
    tree.accept(collector)

    slots = []
    for intf in collector.interfaces:
        for op in callables_of(intf):
            slots.append("  %s %s;" % (handler_type(op), op.slot()))

    classes = []
    table = []
    for intf in collector.interfaces:
        classes.append(servant_class(intf))
        bases = ", ".join('"%s"' % b.repoId() for b in all_bases(intf))
        table.append('    {"%s", "%s", {%s}, &MakeT%sServant},'
                     % (flat_name(intf), intf.repoId(), bases, flat_name(intf)))

    with open("DevServants.hh", "w") as f:
        f.write(HEADER % {"idl": filename, "stub": stub, "slots": "\n".join(slots)})
    with open("DevServants.cc", "w") as f:
        f.write(SOURCE_HEAD % {"idl": filename})
        f.write("\n".join(classes))
        f.write(SOURCE_TAIL % {"table": "\n".join(table)})
