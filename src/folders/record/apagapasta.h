#pragma once
// The folder record's delete (Tpastas::Apagar): the checks (the rows that
// keep a folder, as the folder data module counts them, unless
// PermiteExcluirPastaComRegistro is on; the user's unit; the participants'
// guards; the record's permission), the access and both confirmations, then
// the dependent rows, the participants' rows and the folder row in one
// transaction, the audit row and the count shown again.
namespace lavrix::folders {

class Tpastas;

// True when the folder was deleted; a refused or failed delete leaves every row.
bool ApagaPasta(Tpastas& pasta);

} // namespace lavrix::folders
