/*
 * Makes the case utilities' screens available by name: each call below enters one factory in the
 * shared screen registry, and the widget is built only when that factory runs. The registration
 * therefore has to run before any of these screens is requested.
 */
#include "case_utilities/registercaseutilities.h"

#include "case_utilities/screens/tform_acompanhamento.h"
#include "case_utilities/screens/tform_agendafone.h"
#include "case_utilities/screens/tform_relcasos.h"
#include "case_utilities/screens/tform_controlearquivo.h"
#include "case_utilities/screens/tform_trocaadv.h"
#include "case_utilities/screens/tform_trocacli.h"
#include "case_utilities/screens/tfrm_import_excel.h"
#include "case_utilities/screens/tfrm_rel_excel_gestao_processo.h"
#include "case_utilities/screens/tfrm_tornel.h"

#include "case_utilities/screens/tfrmexportamov.h"
#include "case_utilities/screens/tfrmfennicktributo.h"
#include "case_utilities/screens/tfrmrelcontingencia.h"
#include "case_utilities/screens/tfrmtrocapasta.h"
#include "case_utilities/screens/tfrmmailmkt.h"
#include "case_utilities/screens/trel_contatos.h"
#include "case_utilities/screens/trel_mov.h"
#include "case_utilities/screens/trelfrmcontrato.h"
#include "ui_common/screenregistry.h"

namespace lavrix::case_utilities {

namespace {

// Tela must derive from QWidget and have a constructor that accepts the parent widget. The factory
// captures nothing and ignores the request, so a screen that needs data from it cannot be
// registered through this helper.
template <class Tela>
void registraUtilidade(const char* nome)
{
    ui_common::registerScreen(QString::fromLatin1(nome),
                              [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* { return new Tela(pai); });
}

} // namespace

// The text is the key a screen is looked up by and the compiler does not check it against the
// class, so a new line must repeat the name exactly, including odd capitals as in "Trel_mov".
void registerCaseUtilities()
{
    registraUtilidade<TForm_TrocaCli>("TForm_TrocaCli");
    registraUtilidade<TForm_TrocaAdv>("TForm_TrocaAdv");
    registraUtilidade<TForm_ControleArquivo>("TForm_ControleArquivo");
    registraUtilidade<TFrmExportaMov>("TFrmExportaMov");
    registraUtilidade<TFrmTrocaPasta>("TFrmTrocaPasta");
    registraUtilidade<TForm_AgendaFone>("TForm_AgendaFone");
    registraUtilidade<TfrmMailMkt>("TfrmMailMkt");
    registraUtilidade<TRel_Contatos>("TRel_Contatos");
    registraUtilidade<TForm_acompanhamento>("TForm_acompanhamento");
    registraUtilidade<Trel_mov>("Trel_mov");
    registraUtilidade<TForm_RelCasos>("TForm_RelCasos");
    registraUtilidade<TfrmRelContingencia>("TfrmRelContingencia");
    registraUtilidade<TfrmFennickTributo>("TfrmFennickTributo");
    registraUtilidade<TRelFrmContrato>("TRelFrmContrato");
    registraUtilidade<TFrm_Import_Excel>("TFrm_Import_Excel");
    registraUtilidade<TFrm_Rel_Excel_Gestao_Processo>("TFrm_Rel_Excel_Gestao_Processo");
    registraUtilidade<TFrm_Tornel>("TFrm_Tornel");
    // An ordinary call and not a registration: it runs at once, each time this function does.
    MarcaInicioContatos();
}

} // namespace lavrix::case_utilities
