#pragma once
// The print options of the reimbursement invoicing screen and how they
// hold each other: the dates by "Usar Datas", the group and other-client
// billing, the discount text, the account, folder and related-folder
// groupings with the options they exclude, the digits-only service-order
// field, the sector and contract pickers, the unit list of active units,
// Enter to the next control and the list's export and customisation.
namespace lavrix::expenses {

class TForm_FaturaDeb;

void LigaOpcoesFaturaDeb(TForm_FaturaDeb& t);

} // namespace lavrix::expenses
