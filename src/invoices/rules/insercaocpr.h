#pragma once
// "&Transferir" of "Insere CPR": the chosen receivables become items of an
// invoice, in selection order, in one transaction with their links and the
// invoice's observation; the refused rows are told after it ends.
#include "invoices/data/insercaocprdados.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace lavrix::invoices {

struct TransferenciaInsCPR {
    QString numero, cliente, unidade;  // the invoice's
    bool naoTipoLan = false;           // NaoTipoLanNFSe
    bool porUnidade = false;           // UsaNFSePorUnidade
    double aliquotaIss = 0;            // the rate in use for the items
    bool transferirDescricao = false;  // "Transferir descrição para o cabeçalho da nota"
    bool textoHonorarios = false;      // the fees text of the installation (Ulvest)
    QStringList assinaturas;           // its two signature lines
    QString usuario;
};

struct ResultadoInsCPR {
    int inseridos = 0;
    QStringList recusas;           // the warnings of the rows left out
    QList<qint64> ids;             // every selected receivable
    bool moedaEstrangeira = false;
    QString ultimoDocumento;       // the document of the last row handled
};

// The installations whose "Transferir descrição para o cabeçalho da nota"
// starts ticked (Ulvest, Merrow), and the one whose observation takes the
// fees text, the folder observation and the signature lines (Ulvest).
bool TransfereDescricaoNoPerfil(const QString& perfil);
bool TextoHonorariosNoPerfil(const QString& perfil);
// The two signature lines of the fees text: the installation settings
// "InsereCPR/Assinatura1" and "InsereCPR/Assinatura2".
QStringList AssinaturasHonorarios();

// The transfer's settings for the invoice and its client: the invoice's
// unit, NaoTipoLanNFSe and UsaNFSePorUnidade, the ISS rate in use
// (AtualizaAliquota, AliquotasEmUso), and the installation's fees text with
// its signature lines.
TransferenciaInsCPR PreparaTransferenciaInsCPR(db::Database& db, const QString& numero, const QString& cliente,
                                               bool transferirDescricao, const QString& usuario);

// The item text of a row: empty with NaoTipoLanNFSe; the unit's service text
// under UsaNFSePorUnidade when there is one; else the entry type's description.
QString DescricaoItemInsCPR(db::Database& db, const TransferenciaInsCPR& t, const LinhaInsCPR& l);

// The transfer; a failure undoes every row and reaches the caller.
ResultadoInsCPR TransfereInsCPR(db::Database& db, const TransferenciaInsCPR& t, const std::vector<LinhaInsCPR>& linhas);

} // namespace lavrix::invoices
