// The invoice button "F" ("Imprime Fatura") of the payables/receivables
// screen and the buttons that open the commission links ("Comissões" and
// "Editar vínculos" on the tab "Comissões").
#include "payables/screens/tform_cpr.h"

#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/comissoes.h"
#include "core/money/faturamento.h"
#include "core/session.h"
#include "payables/data/faturacprdados.h"
#include "payables/rules/impressaofaturacpr.h"
#include "payables/screens/painelcomissoescpr.h"
#include "payables/screens/tfrmvinculacomissao.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telafatcpr.h"
#include "ui_common/telarelquillon.h"

#include <QTreeView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;

void TForm_cpr::ligaComissoesEFatura()
{
    ui::conecta(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
    ui::conecta(btnGerarNF, &QPushButton::clicked, this, [this] { gerarNFClick(); });
    ui::conecta(btnComissoes, &QPushButton::clicked, this, [this] { abreVinculosComissao(false); });
    btnComissoes->setToolTip(s("Vincula comissões"));
    auto* v = new QVBoxLayout(tsComissoes);
    btnEditarVinculos = new QPushButton(s("Editar vínculos"), tsComissoes);
    btnEditarVinculos->setObjectName(s("btnEditarVinculos"));
    btnEditarVinculos->setToolTip(s("Edita vínculos de comissão com a conta a receber"));
    btnEditarVinculos->setAutoDefault(false);
    comissoesCpr = new PainelComissoesCPR(tsComissoes);
    v->addWidget(comissoesCpr, 1);
    v->addWidget(btnEditarVinculos, 0, Qt::AlignLeft);
    ui::conecta(btnEditarVinculos, &QPushButton::clicked, this, [this] { abreVinculosComissao(true); });
    listasComissoes = [this](bool abrir) {
        if (!abrir) {
            comissoesCpr->fecha();
            return;
        }
        std::optional<RegistroComissaoCPR> r;
        if (Tcpr.isActive() && !Tcpr.isEmpty())
            r = RegistroComissaoCPR{Tcpr.value(s("Cpr_ident")).toInt(), Tcpr.value(s("Tipo")).toString(),
                                    Tcpr.value(s("Origem_cpr")).toInt()};
        comissoesCpr->abre(r, core::datamGer().sistemaTexto(s("LanComissao")));
    };
}

void TForm_cpr::abreVinculosComissao(bool doRegistro)
{
    if (Tcpr.isEditing()) {
        ui::warning(s("Grave a CPR antes de fazer o vínculo de comissões."));
        return;
    }
    const int id = Tcpr.isActive() && !Tcpr.isEmpty() ? Tcpr.value(s("Cpr_ident")).toInt() : 0;
    QList<int> receber, comissoes;
    if (doRegistro && id > 0) {
        const bool comissao = Tcpr.value(s("Tipo")).toString().trimmed() == QLatin1String("P") &&
                              Tcpr.value(s("Tipodoc")).toString().trimmed() == QLatin1String("COM");
        const int origem = Tcpr.value(s("Origem_cpr")).toInt();
        if (comissao) {
            comissoes << id;
            if (origem > 0) receber << origem;
        } else {
            receber << id;
        }
    }
    auto* tela = qobject_cast<TfrmVinculaComissao*>(ui_common::createScreen(s("TfrmVinculaComissao"), this));
    if (!tela) return;
    tela->Inicia(receber, comissoes);
    ui_common::showModal(tela);
    if (id > 0) {
        abrecpr(false);
        Tcpr.locate(s("Cpr_ident"), id);
    }
    if (doRegistro || registro->currentWidget() == tsComissoes) listasComissoes(true);
}

int TForm_cpr::linhasSelecionadas() const
{
    QSet<int> linhas;
    if (QItemSelectionModel* sel = cxGridCprDBTableView->view()->selectionModel())
        for (const QModelIndex& i : sel->selectedRows()) linhas.insert(i.row());
    // A current row without a selection is the one the user works on.
    return linhas.isEmpty() && !Tcpr.isEmpty() ? 1 : int(linhas.size());
}

void TForm_cpr::SpeedButton4Click()
{
    if (!Tcpr.isActive() || Tcpr.isEmpty()) {
        ui::information(s("Favor selecionar pelo menos uma fatura."));
        return;
    }
    core::TDatam_Ger& dm = core::datamGer();
    const QString perfil = dm.instalacao();
    const bool receber = Tcpr.value(s("Tipo")).toString().trimmed() == QLatin1String("R");
    // The letter and the cover are offered only to whom may print invoices.
    if (!ui_common::acessoPermitido(QString::fromLatin1(receber ? core::access::CprFaturaReceber
                                                                : core::access::CprFaturaPagar)))
        return;
    ui_common::DadosFaturaCpr d;
    d.idCpr = Tcpr.value(s("Cpr_ident")).toInt();
    d.obs = Tcpr.value(s("Obs")).toString();
    d.tipoDoc = Tcpr.value(s("Tipodoc")).toString();
    d.numDoc = Tcpr.value(s("Numdoc")).toString();
    d.cliente = Tcpr.value(s("Cliente")).toString();
    d.vencimento = Tcpr.value(s("Dt_Vencim")).toDateTime();
    d.digitacao = Tcpr.value(s("Dt_Digit")).toDateTime();
    const QString centro = Tcpr.value(s("Centro")).toString();
    const QString tipolan = Tcpr.value(s("Tipolan")).toString();

    const ImpressaoFaturaCpr decisao =
        DecideImpressaoFaturaCpr(Tcpr.value(s("Tipo")).toString(), Tcpr.value(s("Status")).toInt(),
                                 Currency::fromVariant(Tcpr.value(s("Valor"))),
                                 Currency::fromVariant(Tcpr.value(s("Valor_pg"))), perfil);
    if (decisao == ImpressaoFaturaCpr::SoReceber) ui::warning(s("Esta função só está disponível para Contas a Receber."));
    if (decisao == ImpressaoFaturaCpr::Imprime) {
        core::GravaSeg(s("ImpFatura/CPR"), s("Imprimir"), Tcpr.value(s("PRConta")).toString(), d.numDoc, d.cliente);
        if (m_modoCentral)
            core::AtualizaCentralFat(m_contratoCentral, m_clienteCentral, m_dataCentral.startOfDay(), s("X"), d.numDoc,
                                     {}, false);
        ui_common::DadosFaturaCpr f = d;
        f.ingles = ClienteFaturaIngles(core::database(), d.cliente);
        // "Todas as contas exibidas": the receivables this screen lists.
        for (int i = 0; i < Tcpr.recordCount(); ++i)
            if (Tcpr.valueAt(i, s("Tipo")).toString().trimmed() == QLatin1String("R"))
                f.exibidas << Tcpr.valueAt(i, s("Cpr_ident")).toInt();
        ui_common::TelaFatCpr* fatura = nullptr;
        if (QWidget* w = ui_common::createScreenWith(s("TForm_FatCpr"), this, fatura)) {
            fatura->preencheFatura(f);
            ui_common::showModal(w);
        }
    }

    if (receber && ui_common::InstalacaoComCapas(perfil) && linhasSelecionadas() == 1 && ui::confirm(s("Imprimir Capa?")))
        ui_common::AbreCapaFatura(d.numDoc, centro, d.cliente);

    const ModelosCartaFatura modelos{dm.sistemaTexto(s("CartaFT")), dm.sistemaTexto(s("CartaDebite")),
                                     dm.sistemaTexto(s("LanIpi"))};
    const QString modelo = ModeloCartaFatura(tipolan, core::EhLancamentoVenda(tipolan), modelos);
    if (modelo.isEmpty() || !ui::confirm(s("Deseja imprimir Carta de Fatura?"))) return;
    ui_common::DadosFaturaCpr carta = d;
    carta.numDocTodas = d.numDoc;
    carta.clienteTodas = d.cliente;
    carta.centroTodas = centro;
    ui_common::TelaFatCpr* fatura = nullptr;
    if (!ui_common::createScreenWith(s("TForm_FatCpr"), this, fatura)) return;
    fatura->preencheFatura(carta);
    fatura->preparaCarta(modelo);
    fatura->previewSemExibir();
}

} // namespace lavrix::payables
