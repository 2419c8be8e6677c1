#pragma once
// The printed contact book ("Listagem de Contatos") over the rows of a
// search: the firm's name, the title, the print date and time and the page
// number above, the firm's address line below.
#include "case_utilities/data/agendafonedados.h"
#include "platform/report/bandedreport.h"

#include <QList>
#include <memory>

namespace lavrix::case_utilities {

// The Velden layout: one block of four lines per contact (name, client,
// type, form of address and state; the four telephones, the fax and the
// telephone password; the street, number, complement, district and city; the
// postal code and e-mail), under column heads placed as the block.
std::unique_ptr<report::BandedReport> RepVelden(const report::FirmHeader& firma, const QList<LinhaAgenda>& linhas);

// The standard layout: one line per contact with the name, client, type,
// two telephones, fax, street, district, city, postal code, state and e-mail.
std::unique_ptr<report::BandedReport> repOutraParte(const report::FirmHeader& firma, const QList<LinhaAgenda>& linhas);

} // namespace lavrix::case_utilities
