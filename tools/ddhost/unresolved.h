// The references of a request that did not resolve: for each, the entry of the filled object
// that it was for, the expression it came from and why it named nothing, read from the host
// calls that the request made. This is what a person needs beside the error-log lines, which
// give only a position in a DD source file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ddhost/items.h"
#include "memhost/transcript.h"

namespace ddhost {

struct Unresolved {
    std::string entry;             // "Transactions[0].Reply[3]", "Elements[5] (index 246)"
    std::string expression;        // "deviceVariables[primary_variable_code].DIGITAL_VALUE"
    std::string why;               // "primary_variable_code is Empty, which selects no item in deviceVariables"
    std::vector<std::size_t> log;  // the error-log lines it wrote, as positions in the request's log
};

// "deviceVariables[primary_variable_code].DIGITAL_VALUE: primary_variable_code is Empty, ..."
std::string Reason(const Unresolved& u);

// Reads the expressions out of the calls of a request whose object has the tag `root`. The
// member of an array[index].MEMBER expression whose element is missing is never asked for, so
// it shows as "?" here.
std::vector<Unresolved> ReadUnresolved(const std::vector<memhost::Call>& calls, const std::string& root);

// Every reference of the request `r` for `item` that did not resolve. Where the member of an
// expression was never asked for, the item is requested once more with the index variable
// selecting a record of the array, and the member is read from that request; the host's values,
// error log and computed items are as before afterwards.
std::vector<Unresolved> FindUnresolved(memhost::Host& h, const host::Ptr<host::IDDDataModel>& model,
                                       const Registered& item, const Request& r);

}  // namespace ddhost
