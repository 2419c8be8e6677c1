/*
 * Builds a modal form with a unit combo, a slip count and four check boxes, and turns the state at
 * confirmation into a ResultadoOpcoesEnvio. Executa is the short way through it: construct, set
 * the count, run, copy the result out. Showing the dialog resets m_resultado and loads the units
 * from the database, so nothing set in the result before that survives. Btn_ConfimarClick is the
 * one place that writes a confirmed answer, and it does so after its last question, so a refusal
 * at an earlier step leaves the answer a cancelled one.
 */
#include "bankslips/screens/tfrm_gerenciador_boleto_opc_envio.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::bankslips {

namespace {
using text::s;

QCheckBox* caixaOpcEnvio(QWidget* pai, QBoxLayout* l, const char* nome, const QString& texto, bool marcada)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(s(nome));
    c->setChecked(marcada);
    l->addWidget(c);
    return c;
}
} // namespace

TFrm_Gerenciador_Boleto_Opc_Envio::TFrm_Gerenciador_Boleto_Opc_Envio(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_Gerenciador_Boleto_Opc_Envio"));
    setWindowTitle(s("Envio de Boleto \\ NFSe \\ Fatura"));
    auto* v = new QVBoxLayout(this);

    auto* gUnidade = new QGroupBox(s("Unidade ( Configuração de e-mail )"), this);
    gUnidade->setObjectName(s("Gb_Unidade"));
    auto* hu = new QHBoxLayout(gUnidade);
    Cb_Unidade = new QComboBox(gUnidade);
    Cb_Unidade->setObjectName(s("Cb_Unidade"));
    Cb_Unidade->setMinimumWidth(260);
    hu->addWidget(Cb_Unidade, 1);
    SB_Limpar_Unidade = new QToolButton(gUnidade);
    SB_Limpar_Unidade->setObjectName(s("SB_Limpar_Unidade"));
    SB_Limpar_Unidade->setText(s("X"));
    SB_Limpar_Unidade->setToolTip(s("Limpar unidade"));
    hu->addWidget(SB_Limpar_Unidade);
    v->addWidget(gUnidade);

    auto* gInfo = new QGroupBox(s(" Informação : "), this);
    gInfo->setObjectName(s("Gb_Informacao"));
    auto* hi = new QHBoxLayout(gInfo);
    auto* lQtd = new QLabel(s("Qtd de Boleto : "), gInfo);
    lQtd->setObjectName(s("Lbl_Qtd"));
    hi->addWidget(lQtd);
    Lbl_Qtd_Boleto = new QLabel(s("0"), gInfo);
    Lbl_Qtd_Boleto->setObjectName(s("Lbl_Qtd_Boleto"));
    hi->addWidget(Lbl_Qtd_Boleto);
    hi->addStretch(1);
    Chq_ConfimacaoEmail = caixaOpcEnvio(gInfo, hi, "Chq_ConfimacaoEmail", s("Confirmação de E-mail"), true);
    v->addWidget(gInfo);

    auto* gOpcoes = new QGroupBox(s("Opções de Envio :"), this);
    gOpcoes->setObjectName(s("Gb_Opcoes_Envio"));
    auto* ho = new QHBoxLayout(gOpcoes);
    Chq_Boleto = caixaOpcEnvio(gOpcoes, ho, "Chq_Boleto", s("Boleto"), true);
    Chq_NFSe = caixaOpcEnvio(gOpcoes, ho, "Chq_NFSe", s("NFSe"), true);
    Chq_Fatura = caixaOpcEnvio(gOpcoes, ho, "Chq_Fatura", s("Fatura"), false);
    ho->addStretch(1);
    v->addWidget(gOpcoes);

    auto* hb = new QHBoxLayout;
    hb->addStretch(1);
    Btn_Confimar = new QPushButton(s("Confirmar"), this);
    Btn_Confimar->setObjectName(s("Btn_Confimar"));
    Btn_Confimar->setDefault(true);
    hb->addWidget(Btn_Confimar);
    v->addLayout(hb);

    // FormCreate: the billing statement only where it is kept in the
    // document store.
    core::TDatam_Ger& dm = core::datamGer();
    // FaturaWordPadrao is read twice, as a flag and as raw text, because OfertaFatura takes both
    // forms. Its answer replaces the unchecked state Chq_Fatura was built with, and visibility and
    // check are set apart: a hidden box may still be checked.
    const OfertaFaturaEnvio fatura =
        OfertaFatura(dm.LeParametroLogico(s("GravarFaturaNoGed")), dm.LeParametroLogico(s("FaturaWordPadrao")),
                     dm.LeParametroTexto(s("FaturaWordPadrao")));
    Chq_Fatura->setVisible(fatura.visivel);
    Chq_Fatura->setChecked(fatura.marcada);

    ui::conecta(SB_Limpar_Unidade, &QToolButton::clicked, this, [this] { SB_Limpar_UnidadeClick(); });
    ui::conecta(Btn_Confimar, &QPushButton::clicked, this, [this] { Btn_ConfimarClick(); });
}

TFrm_Gerenciador_Boleto_Opc_Envio::~TFrm_Gerenciador_Boleto_Opc_Envio() = default;

ResultadoOpcoesEnvio TFrm_Gerenciador_Boleto_Opc_Envio::Executa(int qtdBoletos, QWidget* parent)
{
    TFrm_Gerenciador_Boleto_Opc_Envio d(parent);
    d.setQtdBoletos(qtdBoletos);
    // The return code of exec is not needed, since Cancelado inside the result already tells a
    // confirmed close from any other. The result is returned by value because d and its
    // m_resultado end with this function.
    d.exec();
    return d.resultado();
}

void TFrm_Gerenciador_Boleto_Opc_Envio::setQtdBoletos(int qtd) { Lbl_Qtd_Boleto->setText(QString::number(qtd)); }

void TFrm_Gerenciador_Boleto_Opc_Envio::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Running FormShow then would reload the units and throw away the one the user had
    // picked.
    if (!e->spontaneous()) ui::executa(this, [this] { FormShow(); });
}

void TFrm_Gerenciador_Boleto_Opc_Envio::FormShow()
{
    // The old answer goes first, so a dialog shown a second time and then closed cannot report the
    // choices of the first run.
    m_resultado = ResultadoOpcoesEnvio();
    CarregarUnidades();
}

void TFrm_Gerenciador_Boleto_Opc_Envio::CarregarUnidades()
{
    m_unidades = CarregarUnidadesEnvio(core::database());
    Cb_Unidade->clear();
    const QString minha = core::session().unit.trimmed();
    int escolhida = -1;
    for (int i = 0; i < m_unidades.size(); ++i) {
        Cb_Unidade->addItem(m_unidades.at(i).descricao, m_unidades.at(i).codigo);
        if (!minha.isEmpty() && m_unidades.at(i).codigo == minha) escolhida = i;
    }
    // Set even when nothing matched: Qt selects entry 0 by itself when the first item enters an
    // empty combo, so without this line a user with no unit would silently send with the first
    // unit listed. With three units and the user's own at position 2, escolhida is 2; without a
    // match it is -1.
    Cb_Unidade->setCurrentIndex(escolhida);
}

void TFrm_Gerenciador_Boleto_Opc_Envio::SB_Limpar_UnidadeClick() { Cb_Unidade->setCurrentIndex(-1); }

QString TFrm_Gerenciador_Boleto_Opc_Envio::unidadeEscolhida() const
{
    const int i = Cb_Unidade->currentIndex();
    // The combo row doubles as the index into m_unidades, so both must be filled in the same
    // order. A cleared combo gives -1 and therefore an empty unit code.
    return i >= 0 && i < m_unidades.size() ? m_unidades.at(i).codigo : QString();
}

void TFrm_Gerenciador_Boleto_Opc_Envio::Btn_ConfimarClick()
{
    if (!Chq_ConfimacaoEmail->isChecked() &&
        !ui::confirm(s("NÃO deseja realmente solicitar confirmação de E-mail ?"), s(" Solicitação de E-mail"),
                     ui::PromptKind::Warning))
        return;
    const bool boleto = Chq_Boleto->isChecked();
    const bool nfse = Chq_NFSe->isChecked();
    // isHidden looks at the box's own setting, so a statement that is not on offer counts as not
    // chosen even when its box is checked.
    const bool fatura = !Chq_Fatura->isHidden() && Chq_Fatura->isChecked();
    if (!boleto && !nfse && !fatura) {
        m_resultado.opcao = TOpcaoEnvio();
        ui::warning(s("Nenhuma opção de envio selecionado !"));
        return;
    }
    // Up to here the choices live in locals. Answering no returns with the dialog open and
    // m_resultado not yet marked as confirmed.
    if (!ui::confirm(PerguntaOpcoesEnvio(boleto, nfse, fatura), s("** ATENÇÃO ***"))) return;
    m_resultado.opcao.Boleto = boleto;
    m_resultado.opcao.NFSe = nfse;
    m_resultado.opcao.Fatura = fatura;
    m_resultado.opcao.Cancelado = false;
    m_resultado.opcao.Unidade = unidadeEscolhida();
    m_resultado.SolicitaConfirmacao = Chq_ConfimacaoEmail->isChecked();
    accept();
}

} // namespace lavrix::bankslips
