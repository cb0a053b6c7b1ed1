// What the host sees, call by call, when it asks for one variable of each kind of type.
#include "tests/variables/universe.h"

namespace vartest {
namespace {

// The test hands in a fresh object from NewObj, so the expected transcript starts at the label and
// help. Each of the six entries takes its description from the "physical_signaling_codes" table
// that the Universe constructor filled. That text is therefore whatever TableText yields for the
// value.
TEST(VariableTranscript, PhysicalSignalingCodeCopiesEachDescriptionFromItsTable) {
    Universe u;
    auto obj = u.NewObj();
    // Compute clears the log before the request, so the transcript holds only the calls made for
    // this variable.
    u.Compute("physical_signaling_code", obj);

    // The label and help carry inline sections after the |fr|, |de| and |kt| markers, and each is
    // compared as one whole quoted string.
    Lines want = Head(
        "Physicl signl code|fr|Code signal phys|de|Code phys.Sign.|kt|fwizikaru sigunaru ko-do",
        "Physical Signaling Code- The Physical Signaling Code describes the type of Physical Layer that has been "
        "implemented in the hardware that is responsible for the HART Communication port."
        "|fr|Code de signalisation physique- Le code de signalisation physique d?crit le type de couche physique mis "
        "en oeuvre pour le port de communication HART."
        "|de|Code physikal.Signal- dieser Code beschreibt den Typ der im Ger?t vorgesehenen phys. "
        "Uebertragungsschicht f. HART Kommunikations- Anschlu?."
        "|kt|fwizikaru sigunaruko-do - fwizikaru sigunaru ko-doha .b.HART .e.komyunike-syonn po-tono ha-dowheani "
        "taisite ataerareteiru fwizikaru reiya-no taipuwo hyouzisiteimasu.");
    // Class({8}) expands to a read of the class set, the preset that writes False to every class
    // flag, then one more class read before flag 8 is written True.
    Append(want, Class({8}));
    // Both handling entries are first written False and then entry 1 is written True; HandlingOf
    // in the table test reads exactly this sequence as Read.
    Append(want, Handling({1}));
    // Each type operation follows a fresh IVariable.Type read. MaxEnumValue is 6 because the
    // largest of the entries 0, 1, 2, 3, 4 and 6 is 6.
    Append(want, TypeOps({"TypeCode = 4:Long", "Size = 1:Integer", "MaxEnumValue = 6:Long"}));
    // Value 5 is skipped because the table filled in the Universe constructor has no entry 5.
    for (int v : {0, 1, 2, 3, 4, 6}) {
        // For v = 3 the names are "EnumValue#new3" and "ItemRef#ref3", and the value is "3:Long".
        // ExpectTranscript renumbers object names, so only their consistent reuse counts, not the
        // suffix.
        const std::string e = "EnumValue#new" + std::to_string(v);
        const std::string ref = "ItemRef#ref" + std::to_string(v);
        const std::string text = host::Quote(TableText("physical_signaling_codes", v));
        const std::string val = std::to_string(v) + ":Long";
        // Every entry makes its own item reference to the table. The host returns the same
        // Variable#table each time, and the Item, AsVariable and Type chain leads to the table's
        // type. The entry with the same value is looked up there, and its description is copied
        // before the help is set to an empty string.
        Append(want,
               {
                   "create EnumValue -> " + e,
                   e + " IEnumValue.Value = " + val,
                   "create ItemRef -> " + ref,
                   ref + " IItemRef.Init(\"physical_signaling_codes\", 0:Long)",
                   "Kernel#k IKernel.GetVariable(" + ref + ") -> Variable#table",
                   "Variable#table IVariable.Item -> Variable#table",
                   "Variable#table IDDItem.AsVariable -> Variable#table",
                   "Variable#table IVariable.Type -> VariableType#tableType",
                   "VariableType#tableType IVariableType.EnumValue(" + val + ") -> EnumValue#table" + std::to_string(v),
                   "EnumValue#table" + std::to_string(v) + " IEnumValue.Description -> " + text,
                   e + " IEnumValue.Description = " + text,
                   e + " IEnumValue.Help = \"\"",
               });
        // The new entry is attached to the type only after its description and help are written.
        // The type is read afresh before the attachment.
        Append(want, OnType("EnumValue(" + val + ") = " + e));
    }
    // ExpectTranscript reports only the first differing line, then checks that both transcripts
    // have the same length.
    ExpectTranscript(u.h.Log().Lines(), want);
}

// A bit entry up to its status record.
Lines BitHead(const std::string& e, int mask, const std::string& text) {
    // For mask 4 the value line reads "4:Long". The actions and class of the bit are then written
    // as Nothing rather than left unset.
    const std::string m = std::to_string(mask) + ":Long";
    return {"create BitEnumValue -> " + e,
            e + " IBitEnumValue.Value = " + m,
            e + " IBitEnumValue.Description = " + host::Quote(text),
            e + " IBitEnumValue.Help = \"\"",
            e + " IBitEnumValue.Actions = Nothing",
            e + " IBitEnumValue.Class = Nothing"};
}

Lines NewStatusRecord(const std::string& e, const std::string& s, const std::string& l) {
    // The status record is assigned to the bit and read back before the output-class list is
    // created. The list is then attached to the record.
    return {"create StatusInfo -> " + s, e + " IBitEnumValue.StatusInfo = " + s,
            e + " IBitEnumValue.StatusInfo -> " + s, "create OutputClassList -> " + l,
            s + " IStatusInfo.OutputClasses = " + l};
}

// The one-argument Compute makes its own object and returns it, so no object is needed in this
// test.
TEST(VariableTranscript, DeviceStatusBuildsAStatusRecordForEveryBit) {
    Universe u;
    u.Compute("device_status");

    // The help is written as an empty string rather than omitted. The table test accordingly
    // expects a help present and equal to "".
    Lines want = Head("Device status", "");
    // Each of the flags 7, 9 and 10 gets its own class read before it is written True.
    Append(want, Class({7, 9, 10}));
    Append(want, Handling({1}));
    Append(want, TypeOps({"TypeCode = 5:Long", "Size = 1:Integer", "MaxBitValue = 128:Long"}));

    // The kind field is written as the output class's Kind. The manual and bad fields are the
    // values expected at output-class flags 0 and 1.
    struct OutputBit {
        int mask;
        const char* text;
        int kind;
        const char* manual;
        const char* bad;
    };
    // Only the masks 1, 2, 4 and 8 get an output class. Mask 8 has its two flags the other way
    // round from the other three.
    for (const OutputBit& b : {OutputBit{1, "Primary Variable Out of Limits", 0, "False", "True"},
                               OutputBit{2, "Non-Primary Variable Out of Limits", 0, "False", "True"},
                               OutputBit{4, "Analog Output Saturated", 2, "False", "True"},
                               OutputBit{8, "Analog Output Fixed", 2, "True", "False"}}) {
        const std::string n = std::to_string(b.mask);
        const std::string e = "BitEnumValue#b" + n, s = "StatusInfo#s" + n, l = "OutputClassList#l" + n,
                          o = "OutputClass#o" + n;
        Append(want, BitHead(e, b.mask, b.text));
        Append(want, NewStatusRecord(e, s, l));
        // The output class is fully written before it is added. The list is reached again through
        // a StatusInfo read and an OutputClasses read just before the Add.
        Append(want, {"create OutputClass -> " + o, o + " IOutputClass.Kind = " + std::to_string(b.kind) + ":Long",
                      o + " IOutputClass.Flag(0:Long) = " + b.manual, o + " IOutputClass.Flag(1:Long) = " + b.bad,
                      e + " IBitEnumValue.StatusInfo -> " + s, s + " IStatusInfo.OutputClasses -> " + l,
                      l + " IOutputClassList.Add(" + o + ")"});
        Append(want, OnType("BitEnumValue(" + n + ":Long) = " + e));
    }

    // The masks 16 to 128 carry status classes instead, and their output-class list receives no
    // Add.
    struct ClassBit {
        int mask;
        const char* text;
        std::vector<int> classes;
    };
    for (const ClassBit& b :
         {ClassBit{16, "More Status Available", {13}}, ClassBit{32, "Cold Start", {5}},
          ClassBit{64, "Configuration Changed", {5, 15}}, ClassBit{128, "Field Device Malfunction", {13}}}) {
        const std::string n = std::to_string(b.mask);
        const std::string e = "BitEnumValue#b" + n, s = "StatusInfo#s" + n, l = "OutputClassList#l" + n;
        Append(want, BitHead(e, b.mask, b.text));
        Append(want, NewStatusRecord(e, s, l));
        // Each class repeats the status-record read before its StatusClass write. Mask 64
        // therefore produces two such pairs, one for class 5 and one for class 15.
        for (int c : b.classes)
            Append(want, {e + " IBitEnumValue.StatusInfo -> " + s,
                          s + " IStatusInfo.StatusClass(" + std::to_string(c) + ":Long) = True"});
        Append(want, OnType("BitEnumValue(" + n + ":Long) = " + e));
    }
    ExpectTranscript(u.h.Log().Lines(), want);
}

// The index values come from the "pvVariables" array, which the Universe filled with the indexes 0
// and 2 only.
TEST(VariableTranscript, PrimaryVariableCodeListsTheIndexesTheArrayHoldsNow) {
    Universe u;
    u.Compute("primary_variable_code");

    Lines want = Head("Primary Variable",
                      "An index location, that indicates which Field Device dynamic variable has been mapped into the "
                      "Primary Variable dynamic variable.");
    // No Handling lines follow for this variable, and the table row gives its order as LHCT.
    Append(want, Class({7}));
    Append(want, TypeOps({"TypeCode = 6:Long", "Size = 1:Integer"}));
    // In this sequence the variable's type is read between the array's Item and AsArray calls, so
    // OnType cannot express it here and the lines are spelled out.
    Append(want, {
                     "create ItemRef -> ItemRef#r",
                     "ItemRef#r IItemRef.Init(\"pvVariables\", 8:Long)",
                     "Kernel#k IKernel.GetArray(ItemRef#r) -> ItemArray#a",
                     "ItemArray#a IItemArray.Item -> ItemArray#a",
                     kObj + " IVariable.Type -> " + kType,
                     "ItemArray#a IDDItem.AsArray -> ItemArray#a",
                     kType + " IVariableType.IndexedArray = ItemArray#a",
                     "create IndexValueList -> IndexValueList#l",
                 });
    // The index list is attached to the type first, and the array is then read back from the type
    // before its elements are enumerated.
    Append(want, OnType("IndexValues = IndexValueList#l"));
    Append(want, OnType("IndexedArray -> ItemArray#a"));
    Append(want, {"ItemArray#a IItemArray.Elements -> ElementList#e",
                  "ElementList#e IElementList.Enumerate -> [ArrayElement#e0, ArrayElement#e2]"});
    // Before each element the IndexValues list is read afresh. For element 2 this adds
    // "2:Integer".
    for (int i : {0, 2}) {
        const std::string el = "ArrayElement#e" + std::to_string(i), v = std::to_string(i) + ":Integer";
        Append(want, OnType("IndexValues -> IndexValueList#l"));
        Append(want, {el + " IArrayElement.Index -> " + v, "IndexValueList#l IIndexValueList.Add(" + v + ")"});
    }
    ExpectTranscript(u.h.Log().Lines(), want);
}

// The type receives the arithmetic defaults and a MaxValue at index 0 written as a Long. It then
// receives a second EditFormat, so the edit format ends as "8u" while the display format stays
// "%G".
TEST(VariableTranscript, FinalAssemblyNumberOverwritesOnlyItsEditFormatAndTakesA32BitMaximum) {
    Universe u;
    u.Compute("final_assembly_number");

    Lines want = Head("Serial Number",
                      "Number that is used for identification purposes and is associated with the overall field "
                      "device.");
    Append(want, Class({8}));
    Append(want, TypeOps({"TypeCode = 3:Long", "Size = 3:Integer", "ScalingFactor = 1:Integer",
                          "DisplayFormat = \"%G\"", "EditFormat = \"%G\"", "ArithmeticFlag = False",
                          "MaxValue(0:Long) = 16777215:Long", "EditFormat = \"8u\""}));
    ExpectTranscript(u.h.Log().Lines(), want);
}

// Handling comes after the type operations here, which gives the order LHCTN. Only entry 0 is
// written True, and HandlingOf reads that as Write.
TEST(VariableTranscript, PollingAddressStatesWriteAfterItsType) {
    Universe u;
    u.Compute("polling_address");

    Lines want = Head("Polling Address",
                      "Address used by the Host to identify a field device, and changeable by the user to control the "
                      "Multidrop Mode for Analog Output 1), and the Analog Output Fixed Mode of Analog Output 1).");
    Append(want, Class({7}));
    Append(want,
           TypeOps({"TypeCode = 3:Long", "Size = 1:Integer", "ScalingFactor = 1:Integer", "DisplayFormat = \"%G\"",
                    "EditFormat = \"%G\"", "ArithmeticFlag = False", "MaxValue(0:Long) = 15:Integer"}));
    Append(want, Handling({0}));
    ExpectTranscript(u.h.Log().Lines(), want);
}

// A text type gets only its code and a size of 8, with no scaling factor, formats or handling.
TEST(VariableTranscript, TagSetsTypeCodeAndCharacterCountOnly) {
    Universe u;
    u.Compute("tag");

    Lines want = Head("Tag",
                      "Text that is associated with the field device installation. A recommended use is as a unique "
                      "label that identifies a field device on a plant drawing or a control system. The tag is limited "
                      "to 8 characters.");
    Append(want, Class({8}));
    Append(want, TypeOps({"TypeCode = 8:Long", "Size = 8:Integer"}));
    ExpectTranscript(u.h.Log().Lines(), want);
}

}  // namespace
}  // namespace vartest
