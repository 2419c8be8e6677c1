#pragma once
// "MigraDocumentosGED" as the document store offers it (a core service):
// the confirmation, the store's settings, the session's work table, the
// migration dialog (an interface another part installs), the run with its
// progress and Cancel, and the result file in the chosen folder.
#include "core/services/migracaodocumentosged.h"
#include "documents/rules/migracaoged.h"
#include "ui_common/migraged.h"

class QWidget;

namespace lavrix::documents {

class MigracaoDocumentosGedArmazem final : public core::MigracaoDocumentosGed {
public:
    explicit MigracaoDocumentosGedArmazem(GuardaMigracaoGed guarda = {});
    void MigraDocumentosGED(int modo) override;

private:
    GuardaMigracaoGed m_guarda;
};

inline const QString kConfirmaMigracaoGed = QStringLiteral(
    "Tem certeza que deseja migrar os documentos relativos a pastas, movimentações processuais e contratos?\rEsta operação é irreversível.");
inline const QString kSemGedMigracao =
    QStringLiteral("O sistema está configurado para não utilizar o GED.\rVerifique os parâmetros. Impossível continuar.");
inline const QString kGedNaoConfiguradoMigracao =
    QStringLiteral("O GED não está configurado nos parâmetros do sistema. Impossível continuar.");
inline const QString kFimMigracaoGed = QStringLiteral(
    "Migracao terminada. verifique no diretorio escolhido o arquivo Lavrix_Resultado_importacao.txt para o resultado");

} // namespace lavrix::documents
