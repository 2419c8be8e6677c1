#pragma once
// The import of the provider's status file: the check again, then each
// status written onto its title in file order, one statement each (a
// database error stops at that record and keeps the earlier ones), with
// the closing message counting the titles updated and naming the lines
// that matched no title.
#include "case_intake/rules/arquivostatustitulo.h"
#include "core/routines/andamento.h"
#include "platform/db/database.h"

#include <QList>

namespace lavrix::case_intake {

struct ResultadoImportacaoStatus {
    VerificacaoArquivoTitulo verificacao; // a failed check: nothing written
    int importados = 0;                   // lines that changed a title
    QList<int> semTitulo;                 // lines whose keys matched no title
    QString mensagem;                     // the closing message (a passed check)
};

ResultadoImportacaoStatus ImportaStatusTitulos(db::Database& db, const QString& caminho, const core::Andamento& andamento = {});
QString MensagemImportacaoStatus(int importados, const QList<int>& semTitulo);

} // namespace lavrix::case_intake
