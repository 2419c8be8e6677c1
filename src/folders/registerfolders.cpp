#include "folders/registerfolders.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "folders/objects/calculovalorobjeto.h"
#include "folders/objects/tfrmvinculaobj.h"
#include "folders/objects/valoresobjetos.h"
#include "folders/histories/tfrmhistfasepasta.h"
#include "folders/histories/tfrmhistworkflow.h"
#include "folders/parties/telapartespasta.h"
#include "folders/screen/comandospasta.h"
#include "folders/screen/formpastastela.h"
#include "folders/record/ganchospasta.h"
#include "folders/screen/tform_pastas.h"
#include "folders/screen/tfrmcustomizacaoulmo.h"
#include "folders/search/paginapesquisapastas.h"
#include "folders/search/tfrmhistfase_filtro.h"
#include "folders/tabs/abadocumentosarquivados.h"
#include "folders/tabs/exclusaotemasprodutos.h"
#include "ui_common/screenregistry.h"

#include <QPointer>

namespace lavrix::folders {

void registerFolders()
{
    // The folder record's own tables are deleted with a folder
    // (exclusaopasta.h) and its save steps of later tabs (ganchospasta.h)
    // stay empty until those tabs install them here.

    // The folder's theme rows, products and service orders go with it.
    registraExclusaoTemasProdutos();

    // The table-mode dialogs of the other parties and their lawyers, opened
    // by the folder screen's "Editar" buttons.
    registraTelasPartesPasta();

    // The folder's values against the sums of its objects, asked by the
    // save check of an edited folder; differences shown bring the
    // "Complemento" tab to the front.
    ganchosPasta().VerificaValoresObjetos = [](Tpastas& pastas) {
        AbaValores aba = AbaValores::Nenhuma;
        VerificaValoresObjetos(pastas, false, core::datamGer().sistemaInteiro(QStringLiteral("PastaVObjeto")), &aba);
        if (aba != AbaValores::Complemento) return;
        if (auto* tela = dynamic_cast<TForm_Pastas*>(&pastas.tela())) tela->selecionaAba(QStringLiteral("Complemento"));
    };

    // The archived documents and the hour budget go with their folder.
    RegistraExclusaoDocumentosBudget();

    // Ulmo-BH's composition of the cause value; its rows go with their folder.
    RegistraCustomizacaoUlmo();
    // A synchronised folder is deleted only where the configuration allows it.
    RegistraExclusaoPastaSync();

    // The menu's "inicia(1)"; other screens open one folder through
    // core::FormPastas::abreext.
    ui_common::registerScreen(QStringLiteral("TForm_Pastas"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        auto* tela = new TForm_Pastas(parent);
        tela->inicia();
        return tela;
    });
    // The folder's workflow steps and phase changes ("inicia(<folder code>)"),
    // and the phase-history filter of the search page, which hands its
    // condition to the page that opened it.
    // "Vínculo de Objetos" of a percentage object: "inicia(<Id_ObjetoMov>;<folder
    // code>;<percentage, point as decimal separator>)".
    ui_common::registerScreen(QStringLiteral("TfrmVinculaObj"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        const QString a = r.argument();
        const qsizetype primeiro = a.indexOf(QLatin1Char(';')), ultimo = a.lastIndexOf(QLatin1Char(';'));
        auto* tela = new TfrmVinculaObj(parent);
        // Without an entry the opener starts it through TelaVinculaObj.
        if (!r.entry.isEmpty())
            tela->inicia(a.left(primeiro).trimmed().toLongLong(), a.mid(primeiro + 1, ultimo - primeiro - 1),
                         a.mid(ultimo + 1).trimmed().toDouble());
        return tela;
    });
    ui_common::registerScreen(QStringLiteral("TfrmHistWorkFlow"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        auto* tela = new TfrmHistWorkFlow(parent);
        tela->inicia(r.argument());
        return tela;
    });
    ui_common::registerScreen(QStringLiteral("TfrmHistFasePasta"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        auto* tela = new TfrmHistFasePasta(parent);
        tela->inicia(r.argument());
        return tela;
    });
    ui_common::registerScreen(QStringLiteral("TfrmHistFase_Filtro"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        auto* tela = new TfrmHistFase_Filtro(parent);
        QPointer<PaginaPesquisaPastas> pagina = qobject_cast<PaginaPesquisaPastas*>(parent);
        tela->aoGravar = [pagina](const db::SqlCondition& c) {
            if (pagina) pagina->defineFiltroHistoricoFase(c);
        };
        return tela;
    });
    // The recompute of the object value entries ("Atualiza Vr. Objetos" of
    // the index values screen).
    InstalaRecalculoValorObjetos();

    // Other subsystems reach the open screen through the service.
    auto tela = std::make_shared<FormPastasTela>();
    core::installService<core::FormPastas>(tela);
    core::installService<core::NovaMovimentacaoPasta>(tela);
}

} // namespace lavrix::folders
