/*
 * Plugs the folder screens into the rest of the program by handing factories and callbacks to the
 * shell, the lookups and the folder deletion. One entry function runs all the registrations in
 * sequence, ending with the deletion participant.
 */
#include "folders_quick/registerfoldersquick.h"

#include "core/datamodule/tdatam_ger.h"
#include "folders/record/exclusaopasta.h"
#include "folders_quick/consultive/tfrmpastasimplificada_consultivo.h"
#include "folders_quick/data/foldersquicklookups.h"
#include "folders_quick/folder_data_module/tdm_pastas.h"
#include "folders_quick/folder_copy/tcopiapasta.h"
#include "folders_quick/labour/telastrabalhistas.h"
#include "folders_quick/lawyer_picker/tfrmseladvogados.h"
#include "folders_quick/parties/regraslitis.h"
#include "folders_quick/parties/telasparties.h"
#include "folders_quick/quick_entry/tfrm_pasta_lan_simples.h"
#include "folders_quick/simplified/tfrmpastasimplificada.h"
#include "shell/main/tmain_form.h"

namespace lavrix::folders_quick {

void registraExclusaoLitisconsortes()
{
    folders::ParticipanteExclusaoPasta p;
    p.nome = QStringLiteral("litisconsortes");
    // The unnamed int is ignored: the rows to delete are chosen by the folder code alone.
    p.apaga = [](db::Database& db, const QString& pasta, int) { apagaLitisconsortesPasta(db, pasta); };
    folders::registraParticipanteExclusaoPasta(std::move(p));
}

void registerFoldersQuick()
{
    // The module is built when the lambda is called, with the main window as argument, while
    // core::datamGer() below is evaluated at once and must be usable by then.
    shell::TMain_Form::registraModulo(QStringLiteral("TDM_Pastas"),
                                      [](shell::TMain_Form* janela) -> QObject* { return new TDM_Pastas(janela); });
    registerFoldersQuickLookups(core::datamGer());
    registraTelasPartes();
    registraTelasTrabalhistas();
    registraTelaCopiaPasta();
    registraTelaSelAdvogados();
    registraTelasPastaSimplificada();
    registraTelaPastaConsultivo();
    registraTelaLancamentoSimples();
    registraExclusaoLitisconsortes();
}

} // namespace lavrix::folders_quick
