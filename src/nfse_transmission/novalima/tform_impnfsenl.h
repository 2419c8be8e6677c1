#pragma once
// Nova Lima's NFS-e print as an object without window: the city wizard
// fills the inputs and runs "Imprimir várias NFS-e" (one page per invoice,
// or, for Yelvar, the mail of the print to the client).
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

namespace lavrix::nfse_transmission {

class TForm_ImpNFSeNL {
public:
    explicit TForm_ImpNFSeNL(db::Database db) : m_db(std::move(db)) {}

    QStringList edtNF;             // the invoice numbers
    QString edtOrdenacaoImp;       // first character: '0' number, '1' client, '2' date, '3' NFS-e number
    bool cbImpEnderecoCob = false; // "Imprime endereço de cobrança"
    bool chkEnviaEmail = false;    // "Enviar NFS-e em PDF para e-mail do cliente"

    // Answers whether something was printed or mailed.
    bool btnImprimirVariasClick();

private:
    db::Database m_db;
};

} // namespace lavrix::nfse_transmission
