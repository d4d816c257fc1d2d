# -*- python -*-
"""omniidl back-end: default servants of the development server.

  omniidl -p devserver/gen -bdevservants -Wbshards=N [-Wbstub=Varnel.hh] -C OUTDIR Varnel.idl

-Wbstub: the omniORB stub header to include, by default the IDL file's name with .hh.

Output:
  DevServants.hh       TServantHandlers (one slot per operation, by declaring interface),
                       the interface table and the operation table
  DevServantImpls.hh   one implementation class per interface (TIUserImpl, ...)
  DevServants_1.cc ... DevServants_N.cc
                       the operations and servants of the interfaces, in N parts of about
                       the same size, so that they compile in parallel; part 1 also holds
                       the two tables. N is fixed by the build, not by the IDL, so the build
                       knows every output in advance. Each part costs a parse of the stub
                       header, so N stays small.

An implementation class implements only the operations its interface declares and inherits
virtually from the implementation classes of its bases, so an inherited operation is
compiled once, not once per derived interface. Each operation:

  - runs the registered handler (TServantHandlers::Interface_Operation) when there is one;
  - otherwise GetXxx() returning a plain value reads store attribute "Xxx" of the target
    object, and SetXxx(v) without a result stages store attribute "Xxx";
  - otherwise raises CORBA::NO_IMPLEMENT.

Plain values: integers (and enums, chars, octets), floats, booleans, strings, sequences of
those (octets as a byte block), object references, sequences of object references, and
structs made of plain values (field F of attribute "Xxx" is attribute "Xxx.F").

The C++ signatures come from omniidl's own C++ back-end modules, so they match the
skeletons exactly.
"""

import os

from omniidl import idlast, idltype, idlvisitor
from omniidl_be.cxx import ast, call, config, id, iface, types

INT_KINDS = (idltype.tk_short, idltype.tk_long, idltype.tk_longlong, idltype.tk_ushort,
             idltype.tk_ulong, idltype.tk_ulonglong, idltype.tk_octet, idltype.tk_char,
             idltype.tk_enum)
FLOAT_KINDS = (idltype.tk_float, idltype.tk_double)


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


def impl_name(intf):
    return "T%sImpl" % flat_name(intf)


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
    if k in FLOAT_KINDS:
        return "float"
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
        if ek in FLOAT_KINDS:
            return "floatseq"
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


# Scalar kinds: the ServantBase reader and stager, and the type the reader returns.
SCALAR = {"int": ("ReadInt", "StageInt", "std::int64_t"),
          "float": ("ReadFloat", "StageFloat", "double")}
# Sequence kinds: the ServantBase reader and stager.
SEQUENCE = {"bytes": ("ReadByteSeq", "StageByteSeq"),
            "intseq": ("ReadIntSeq", "StageIntSeq"),
            "floatseq": ("ReadFloatSeq", "StageFloatSeq"),
            "stringseq": ("ReadStringSeq", "StageStringSeq")}


def read_expr(t, key):
    """An expression reading a scalar of type t from attribute key."""
    c = classify(t)
    d = deref(t)
    if c in SCALAR:
        return 'static_cast<%s>(TServantBase::%s(_call, "%s"))' % (types.Type(d).base(), SCALAR[c][0], key)
    if c == "bool":
        return 'TServantBase::ReadBool(_call, "%s")' % key
    if c == "string":
        return 'TServantBase::ReadString(_call, "%s")' % key
    if c == "ref":
        return 'TServantBase::ReadRef<%s>(_call, "%s")' % (cxx_name(interface_of(d)), key)
    return None


def read_into(t, target, key, out):
    """Lines that fill target (an lvalue of type t) from attribute key."""
    c = classify(t)
    d = deref(t)
    expr = read_expr(t, key)
    if expr:
        out.append("%s = %s;" % (target, expr))
    elif c in SEQUENCE:
        out.append('TServantBase::%s(_call, "%s", %s);' % (SEQUENCE[c][0], key, target))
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
    if c in SCALAR:
        out.append('TServantBase::%s(_call, "%s", static_cast<%s>(%s));' % (SCALAR[c][1], key, SCALAR[c][2], source))
    elif c == "bool":
        out.append('TServantBase::StageBool(_call, "%s", %s);' % (key, source))
    elif c == "string":
        out.append('TServantBase::StageString(_call, "%s", %s);' % (key, plain))
    elif c == "ref":
        out.append('TServantBase::StageRef(_call, "%s", %s);' % (key, plain))
    elif c in SEQUENCE:
        out.append('TServantBase::%s(_call, "%s", %s);' % (SEQUENCE[c][1], key, source))
    elif c == "refseq":
        out.append('TServantBase::StageRefSeq(_call, "%s", %s);' % (key, source))
    elif c == "struct":
        for m in d.decl().members():
            for dcl in m.declarators():
                stage_from(m.memberType(), "%s.%s" % (source, id.mapID(dcl.identifier())),
                           "%s.%s" % (key, dcl.identifier()), True, out)


def attribute_names(t, key):
    """The store attributes a plain value of type t under key is kept in."""
    d = deref(t)
    if classify(t) != "struct":
        return [key]
    names = []
    for m in d.decl().members():
        for dcl in m.declarators():
            names += attribute_names(m.memberType(), "%s.%s" % (key, dcl.identifier()))
    return names


def getter_body(t, key):
    """Body lines of a plain getter returning type t from attribute key."""
    expr = read_expr(t, key)
    if expr:
        return ["return %s;" % expr]
    base = types.Type(t).base()
    out = []
    if classify(t) == "struct" and not types.Type(t).variable():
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

    def attributes(self):
        if not self.plain:
            return []
        t = self.ret if self.plain[0] == "get" else self.params[0][2]
        return attribute_names(t, self.plain[1])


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


def cxx_params(op):
    params = ["%s %s" % (p[0], p[1]) for p in op.params]
    if op.contexts:
        params.append("CORBA::Context_ptr _ctxt")
    return ", ".join(params)


def handler_slot(op):
    # A plain function pointer: cheap to compile in every source that sees the table, and
    # what a captureless lambda converts to.
    args = ["const TCall&"] + [p[0] for p in op.params]
    if op.contexts:
        args.append("CORBA::Context_ptr")
    return "%s (*%s)(%s) = nullptr;" % (op.cxx_ret(), op.slot(), ", ".join(args))


def all_bases(intf):
    return ast.allInherits(intf)


def direct_bases(intf):
    return [ast.remove_ast_typedefs_and_forwards(b) for b in intf.inherits()]


HEADER = """\
// Generated by the devservants omniidl back-end from %(idl)s. Do not edit.
#pragma once

#include <vector>

#include "%(stub)s"
#include "ServantBase.h"

// Hand-written operations, one slot per operation of its declaring interface (set it to a
// captureless lambda; the call's TCall leads to the server). A set slot replaces the plain
// attribute getter or setter too.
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

// Every operation of the IDL once, by declaring interface: how a call is served when its
// handler slot is empty ("get" and "set": from the store; "": NO_IMPLEMENT).
struct TServantOperation {
  const char* name;        // "IUser.GetNameDetail"
  const char* plain;       // "get", "set" or ""
  const char* attributes;  // of a plain one: "NameDetail.FirstName NameDetail.SurName ..."
  bool (*hasHandler)(const TServantHandlers& handlers);
};

const std::vector<TServantOperation>& ServantOperations();
"""

IMPLS_HEAD = """\
// Generated by the devservants omniidl back-end from %(idl)s. Do not edit.
// The implementation class of each interface: its own operations only; the operations of
// its bases come from their implementation classes (virtual bases, so each is there once).
#pragma once

#include <cstdint>
#include <memory>

#include "DevServants.hh"
"""

TABLES = """\
const std::vector<TServantInterface>& ServantInterfaces() {
  static const std::vector<TServantInterface> interfaces = {
%(interfaces)s
  };
  return interfaces;
}

const std::vector<TServantOperation>& ServantOperations() {
  static const std::vector<TServantOperation> operations = {
%(operations)s
  };
  return operations;
}
"""


def impl_declaration(intf):
    bases = ["public virtual POA_%s" % cxx_name(intf).lstrip(":")]
    parents = direct_bases(intf)
    bases += ["public virtual %s" % impl_name(b) for b in parents]
    if not parents:
        bases.append("public virtual TServantBase")
    lines = ["class %s : %s {" % (impl_name(intf), ", ".join(bases)), " public:"]
    for op in callables_of(intf):
        lines.append("  %s %s(%s) override;" % (op.cxx_ret(), cxx_method_name(op), cxx_params(op)))
    lines.append("};")
    lines.append("PortableServer::Servant Make%sServant(TServerState& state);" % flat_name(intf))
    return "\n".join(lines) + "\n"


def impl_definitions(intf):
    lines = []
    for op in callables_of(intf):
        lines.append("%s %s::%s(%s) {" % (op.cxx_ret(), impl_name(intf), cxx_method_name(op), cxx_params(op)))
        lines.append('  const TCall _call = TServantBase::Begin("%s");' % op.label())
        args = ["_call"] + [p[1] for p in op.params] + (["_ctxt"] if op.contexts else [])
        lines.append("  if (const auto _handler = TServantBase::Handlers().%s) return _handler(%s);"
                     % (op.slot(), ", ".join(args)))
        if op.plain and op.plain[0] == "get":
            lines += ["  " + l for l in getter_body(op.ret, op.plain[1])]
        elif op.plain and op.plain[0] == "set":
            body = []
            stage_from(op.params[0][2], op.params[0][1], op.plain[1], False, body)
            lines += ["  " + l for l in body]
        else:
            lines.append("  TServantBase::NotImplemented(_call);")
        lines.append("}")
        lines.append("")
    lines.append("PortableServer::Servant Make%sServant(TServerState& state) { return new TServant<%s>(state); }"
                 % (flat_name(intf), impl_name(intf)))
    lines.append("")
    return "\n".join(lines)


def run(tree, args):
    stub = None
    shards = 1
    for a in args:
        if a.startswith("stub="):
            stub = a[5:]
        elif a.startswith("shards=") and a[7:].isdigit() and int(a[7:]) > 0:
            shards = int(a[7:])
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
    operations = []
    interfaces = []
    for intf in collector.interfaces:
        for op in callables_of(intf):
            slots.append("  " + handler_slot(op))
            operations.append('    {"%s", "%s", "%s", [](const TServantHandlers& h) { return h.%s != nullptr; }},'
                              % (op.label(), op.plain[0] if op.plain else "", " ".join(op.attributes()),
                                 op.slot()))
        bases = ", ".join('"%s"' % b.repoId() for b in all_bases(intf))
        interfaces.append('    {"%s", "%s", {%s}, &Make%sServant},'
                          % (flat_name(intf), intf.repoId(), bases, flat_name(intf)))

    with open("DevServants.hh", "w") as f:
        f.write(HEADER % {"idl": filename, "stub": stub, "slots": "\n".join(slots)})
    with open("DevServantImpls.hh", "w") as f:
        f.write(IMPLS_HEAD % {"idl": filename})
        for intf in collector.interfaces:
            f.write("\n" + impl_declaration(intf))
    for number, part in enumerate(split(collector.interfaces, shards), 1):
        with open("DevServants_%d.cc" % number, "w") as f:
            f.write("// Generated by the devservants omniidl back-end from %s. Do not edit.\n" % filename)
            f.write("// Part %d of %d of the servants.\n" % (number, shards))
            if number == 1 or part:
                f.write('#include "DevServantImpls.hh"\n\n')
            f.write("\n".join(impl_definitions(i) for i in part))
            if number == 1:
                f.write(TABLES % {"interfaces": "\n".join(interfaces), "operations": "\n".join(operations)})


def split(interfaces, count):
    """interfaces in count runs, in declaration order, of about the same compile cost: an
    operation body, or a servant class (its tables of all inherited operations) as two."""
    cost = [2 + len(callables_of(i)) for i in interfaces]
    total = max(1, sum(cost))
    parts = [[] for _ in range(count)]
    done = 0
    for intf, c in zip(interfaces, cost):
        parts[min(count - 1, done * count // total)].append(intf)
        done += c
    return parts
