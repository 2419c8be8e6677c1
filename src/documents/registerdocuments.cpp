#include "documents/registerdocuments.h"

#include "core/serviceregistry.h"
#include "documents/screens/documentosagendaged.h"
#include "documents/screens/lancadoresged.h"
#include "documents/screens/tfrm_ged_visualiza_arquivo.h"
#include "documents/screens/tfrm_gedmain.h"
#include "documents/screens/tform_gedmetacad.h"
#include "documents/armazemged.h"
#include "documents/screens/tform_gedpecas.h"
#include "documents/migracaodocumentosged.h"
#include "documents/screens/tfrm_dyses.h"
#include "documents/screens/tform_novodoc.h"
#include "documents/screens/tfrmreldocword.h"
#include "documents/screens/tfrmvinculo_movimentacao_ged.h"
#include "ui_common/screenregistry.h"

namespace lavrix::documents {

void registerDocuments()
{
    // Generated files are stored, and stored versions fetched, through the
    // store itself (the stored files, or the web service's transfers).
    ui_common::setDocumentStore(&armazemGed());
    ui_common::setDocumentFetch(&buscaDocumentoGed());
    ui_common::registerScreen(QStringLiteral("TFrm_gedmain"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrm_gedmain(pai);
    });
    // The document viewer of a folder, expense, receivable or payment
    // (inicia names the owner), shown modally by its caller.
    ui_common::registerScreen(QStringLiteral("TFrm_GED_Visualiza_Arquivo"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrm_GED_Visualiza_Arquivo(pai);
    });
    // The menu's "&A Meta Dados GED" (entry "inicia(1)"): the full registry,
    // shown by the caller; the pick mode is TForm_GedMetaCad::inicia(2).
    ui_common::registerScreen(QStringLiteral("TForm_GedMetaCad"), [](QWidget* pai, const ui_common::ScreenRequest& r) -> QWidget* {
        auto* tela = new TForm_GedMetaCad(pai);
        tela->setAttribute(Qt::WA_DeleteOnClose);
        tela->preparaModo(r.argument() == QLatin1String("2") ? 2 : 1);
        return tela;
    });
    // "&I - Gerenciamento de Peças" (entry "inicia(Pastas,1)"): the template
    // manager; the new-document dialog asks it as the generator through
    // ui_common::AbreGeradorPecas.
    ui_common::registerScreen(QStringLiteral("TForm_GedPecas"), [](QWidget* pai, const ui_common::ScreenRequest& r) -> QWidget* {
        auto* tela = new TForm_GedPecas(pai);
        tela->setAttribute(Qt::WA_DeleteOnClose);
        if (r.entry.startsWith(QLatin1String("inicia"))) tela->inicia({}, QStringLiteral("Pastas"), {}, true);
        return tela;
    });
    // "Novo Documento": the document screen's "Criar Doc." opens it on its
    // owner (Abre); made by name it works on the owner Abre names.
    ui_common::registerScreen(QStringLiteral("TForm_NovoDoc"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        auto* tela = new TForm_NovoDoc(pai);
        tela->setAttribute(Qt::WA_DeleteOnClose);
        return tela;
    });
    // The folder screen's "Impressão Word": the opposite party's Word
    // document (abreParte), shown modally by its caller.
    ui_common::registerScreen(QStringLiteral("TFrmRelDocWord"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrmRelDocWord(pai);
    });
    // The folder's documents attached to its movements: the folder screen and
    // the document screen create it and call Inicia, which shows it.
    ui_common::registerScreen(QStringLiteral("TfrmVinculo_Movimentacao_Ged"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TfrmVinculo_Movimentacao_Ged(pai);
    });
    // "&G Migrar Disys para o GED": the older product's files and the paths
    // of contracts, folders and movements brought into the store.
    ui_common::registerScreen(QStringLiteral("TFrm_Dyses"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        auto* tela = new TFrm_Dyses(pai);
        tela->setAttribute(Qt::WA_DeleteOnClose);
        return tela;
    });
    // The menu's "&D Migração de documentos - GED" items.
    core::installService<core::MigracaoDocumentosGed>(std::make_shared<MigracaoDocumentosGedArmazem>());
    // The documents the folder's movements and the expenses demand.
    core::installService<core::LancadorGedMovimentacao>(std::make_shared<LancadorGedMovimentacaoGed>());
    core::installService<core::LancadorGedRegistro>(std::make_shared<LancadorGedRegistroGed>());
    // The agenda's documents and its e-mail's attachments.
    core::installService<core::DocumentosAgenda>(std::make_shared<DocumentosAgendaGed>());
}

} // namespace lavrix::documents
