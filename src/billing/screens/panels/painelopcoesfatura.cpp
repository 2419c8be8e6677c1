#include "billing/screens/panels/painelopcoesfatura.h"

#include "billing/data/fichasfaturamento.h"
#include "billing/rules/ajustefatura.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

QCheckBox* caixaOpcaoFatura(QWidget* pai, const QString& texto, const char* nome)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QRadioButton* radioOpcaoFatura(QGroupBox* grupo, const QString& texto, const char* nome, bool marcado = false)
{
    auto* r = new QRadioButton(texto, grupo);
    r->setObjectName(QString::fromLatin1(nome));
    r->setChecked(marcado);
    grupo->layout()->addWidget(r);
    return r;
}

const QString kDicaDescontoManual = QStringLiteral("Informe aqui o desconto");

} // namespace

PainelOpcoesFatura::PainelOpcoesFatura(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("PainelOpcoesFatura"));
    montaOpcoesFatura();
    ligaOpcoesFatura();
}

void PainelOpcoesFatura::montaOpcoesFatura()
{
    cbAgrupaPasta = caixaOpcaoFatura(this, s("Agrupar por número de pasta"), "cbAgrupaPasta");
    cbAgrupaCaso = caixaOpcaoFatura(this, s("Agrupar por Conta/Ident."), "cbAgrupaCaso");
    cbAgrupaVarios = caixaOpcaoFatura(this, s("Agrupar por Conta/Ident, Pasta e Processo"), "cbAgrupaVarios");
    cbPastaRelacionada = caixaOpcaoFatura(this, s("Agrupar por Pasta Relacionada"), "cbPastaRelacionada");
    cbPastaRelacionada->setEnabled(false);
    cbExibeValorHora = caixaOpcaoFatura(this, s("Exibir Valor Hora e Total por Ficha Tempo"), "cbExibeValorHora");
    cbExibeValorHora->setChecked(true);
    cbExibeSolicitante = caixaOpcaoFatura(this, s("Exibir Solicitante"), "cbExibeSolicitante");
    cbExibeAdvogado = caixaOpcaoFatura(this, s("Exibir nome do Advogado"), "cbExibeAdvogado");
    cbExibeGrupoAdvogado = caixaOpcaoFatura(this, s("Exibir grupo do Advogado"), "cbExibeGrupoAdvogado");
    cbInglesRetencaoReais = caixaOpcaoFatura(this, s("Fatura em inglês com retenções em reais"), "cbInglesRetencaoReais");
    cbExibeDistribuicao = caixaOpcaoFatura(this, s("Exibir dados da Distribuição Atual"), "cbExibeDistribuicao");
    cbExibeOutraParte = caixaOpcaoFatura(this, s("Exibir nome da Outra Parte"), "cbExibeOutraParte");
    cbExibeObjeto = caixaOpcaoFatura(this, s("Exibir descrição do 1º Objeto cadastrado"), "cbExibeObjeto");
    for (QCheckBox* c : {cbExibeDistribuicao, cbExibeOutraParte, cbExibeObjeto}) c->setEnabled(false);
    Ck_fatOutrocli = caixaOpcaoFatura(this, s("Faturar para outro cliente"), "Ck_fatOutrocli");
    lblOutroCli = new QLabel(s("Gerar CPR para o cliente:"), this);
    lblOutroCli->setObjectName(s("lblOutroCli"));
    EditOutro_cli = new QLineEdit(this);
    EditOutro_cli->setObjectName(s("EditOutro_cli"));
    SpeedButton14 = new QToolButton(this);
    SpeedButton14->setObjectName(s("SpeedButton14"));
    SpeedButton14->setText(s("..."));
    SpeedButton14->setToolTip(s("Pesquisar Cliente"));
    chbAgrupaClientes = caixaOpcaoFatura(this, s("Faturar por grupo"), "chbAgrupaClientes");
    lblGrupoEconomico = new QLabel(s("Grupo Econômico"), this);
    lblGrupoEconomico->setObjectName(s("lblGrupoEconomico"));
    dblGrupoEconomico = new QComboBox(this);
    dblGrupoEconomico->setObjectName(s("dblGrupoEconomico"));
    dblGrupoEconomico->setMinimumWidth(160);
    btnGrupoEconomico = new QToolButton(this);
    btnGrupoEconomico->setObjectName(s("btnGrupoEconomico"));
    btnGrupoEconomico->setText(s("X"));
    btnGrupoEconomico->setToolTip(s("Limpar Grupo Econômico"));
    rgRetencao = new QGroupBox(s("Fazer retenção "), this);
    rgRetencao->setObjectName(s("rgRetencao"));
    rgRetencao->setLayout(new QHBoxLayout);
    rbRetencaoLiquido = radioOpcaoFatura(rgRetencao, s("No valor líquido"), "rbRetencaoLiquido", true);
    rbRetencaoBruto = radioOpcaoFatura(rgRetencao, s("No valor bruto"), "rbRetencaoBruto");
    NAO_Retem = new QGroupBox(s(" Retenção Impostos "), this);
    NAO_Retem->setObjectName(s("NAO_Retem"));
    NAO_Retem->setLayout(new QHBoxLayout);
    rbRetemAutomatico = radioOpcaoFatura(NAO_Retem, s("Automático"), "rbRetemAutomatico", true);
    rbNaoReter = radioOpcaoFatura(NAO_Retem, s("Não Reter"), "rbNaoReter");
    rbForcaRetencao = radioOpcaoFatura(NAO_Retem, s("Força Retenção"), "rbForcaRetencao");
    chkDescManual = caixaOpcaoFatura(this, s("Inserir desconto manual"), "chkDescManual");
    edtDescManual = new QLineEdit(kDicaDescontoManual, this);
    edtDescManual->setObjectName(s("edtDescManual"));
    edtDescManual->hide();
    edtDescManual->installEventFilter(this);
    edtNossoNumero = new QLineEdit(this);
    edtNossoNumero->setObjectName(s("edtNossoNumero"));
    memObs = new QPlainTextEdit(this);
    memObs->setObjectName(s("memObs"));
    memObs->setMaximumHeight(60);
    Edit3 = new QLineEdit(s("referente a honorários de serviços profissionais prestados."), this);
    Edit3->setObjectName(s("Edit3"));
    Edit4 = new QLineEdit(this);
    Edit4->setObjectName(s("Edit4"));

    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    int r = 0;
    for (QCheckBox* c : {cbAgrupaPasta, cbAgrupaCaso, cbAgrupaVarios, cbPastaRelacionada, cbExibeValorHora, cbExibeSolicitante,
                         cbExibeAdvogado, cbExibeGrupoAdvogado, cbInglesRetencaoReais, cbExibeDistribuicao, cbExibeOutraParte,
                         cbExibeObjeto})
        g->addWidget(c, r++, 0, 1, 3, Qt::AlignLeft);
    g->addWidget(Ck_fatOutrocli, r++, 0, 1, 3, Qt::AlignLeft);
    g->addWidget(lblOutroCli, r, 0);
    g->addWidget(EditOutro_cli, r, 1);
    g->addWidget(SpeedButton14, r++, 2);
    g->addWidget(chbAgrupaClientes, r++, 0, 1, 3, Qt::AlignLeft);
    g->addWidget(lblGrupoEconomico, r, 0);
    g->addWidget(dblGrupoEconomico, r, 1);
    g->addWidget(btnGrupoEconomico, r++, 2);
    g->addWidget(rgRetencao, r++, 0, 1, 3);
    g->addWidget(NAO_Retem, r++, 0, 1, 3);
    g->addWidget(chkDescManual, r, 0);
    g->addWidget(edtDescManual, r++, 1, 1, 2);
    g->addWidget(new QLabel(s("Nosso número"), this), r, 0);
    g->addWidget(edtNossoNumero, r++, 1, 1, 2);
    g->addWidget(new QLabel(s("Observação:"), this), r, 0);
    g->addWidget(memObs, r++, 1, 1, 2);
    g->addWidget(new QLabel(s("Texto do recibo: "), this), r, 0);
    g->addWidget(Edit3, r++, 1, 1, 2);
    g->addWidget(new QLabel(s("Texto da fatura:"), this), r, 0);
    g->addWidget(Edit4, r++, 1, 1, 2);
    g->setRowStretch(r, 1);
    aplicaDependentes();
}

void PainelOpcoesFatura::ligaOpcoesFatura()
{
    for (const RegraCaixaFatura& regra : regrasCaixasFatura()) {
        const CaixaFatura c = regra.caixa;
        ui::conecta(caixa(c), &QCheckBox::clicked, this, [this, c] { caixaClicada(c); });
    }
    ui::conecta(cbPastaRelacionada, &QCheckBox::toggled, this, [this](bool on) {
        for (QCheckBox* c : {cbExibeDistribuicao, cbExibeOutraParte, cbExibeObjeto}) {
            c->setEnabled(on);
            if (!on) c->setChecked(false);
        }
    });
    ui::conecta(EditOutro_cli, &QLineEdit::textChanged, this, [this] { emit mudou(); });
    ui::conecta(dblGrupoEconomico, &QComboBox::activated, this, [this] { emit mudou(); });
    ui::conecta(btnGrupoEconomico, &QToolButton::clicked, this, [this] { dblGrupoEconomico->setCurrentIndex(0); });
    ui::conecta(SpeedButton14, &QToolButton::clicked, this, [this] {
        EditOutro_cli->setText(ui_common::escolheCodigo(s("Iniciacli"), EditOutro_cli->text()));
        EditOutro_cli->setFocus();
    });
    for (QRadioButton* r : {rbRetencaoLiquido, rbRetencaoBruto})
        ui::conecta(r, &QRadioButton::clicked, this, [this] { emit mudou(); });
    ui::conecta(chkDescManual, &QCheckBox::toggled, this, [this](bool on) { edtDescManual->setVisible(on); });
    ui::conecta(edtDescManual, &QLineEdit::editingFinished, this, [this] {
        if (edtDescManual->isVisible()) emit descontoManualSaiu();
    });
}

bool PainelOpcoesFatura::eventFilter(QObject* watched, QEvent* event)
{
    // A click empties the field (its first text is only the hint).
    if (watched == edtDescManual && event->type() == QEvent::MouseButtonPress) edtDescManual->clear();
    return QWidget::eventFilter(watched, event);
}

QCheckBox* PainelOpcoesFatura::caixa(CaixaFatura c) const
{
    switch (c) {
    case CaixaFatura::AgrupaConta: return cbAgrupaCaso;
    case CaixaFatura::AgrupaPasta: return cbAgrupaPasta;
    case CaixaFatura::AgrupaVarios: return cbAgrupaVarios;
    case CaixaFatura::OutroCliente: return Ck_fatOutrocli;
    case CaixaFatura::PorGrupo: return chbAgrupaClientes;
    }
    return cbAgrupaCaso;
}

void PainelOpcoesFatura::caixaClicada(CaixaFatura c)
{
    emit mudou();
    const bool marcada = caixa(c)->isChecked();
    // Unchecking a box runs its own handler too; what this box shows or
    // hides is set after those.
    for (CaixaFatura outra : regraCaixaFatura(c).exclui) {
        QCheckBox* o = caixa(outra);
        if (marcada && o->isChecked()) {
            o->setChecked(false);
            caixaClicada(outra);
        }
    }
    for (CaixaFatura outra : regraCaixaFatura(c).exclui) caixa(outra)->setVisible(!marcada);
    aplicaDependentes();
}

void PainelOpcoesFatura::aplicaDependentes()
{
    const bool outro = Ck_fatOutrocli->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblOutroCli, EditOutro_cli, SpeedButton14}) w->setVisible(outro);
    const bool grupo = chbAgrupaClientes->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblGrupoEconomico, dblGrupoEconomico, btnGrupoEconomico}) w->setVisible(grupo);
    cbPastaRelacionada->setEnabled(cbAgrupaVarios->isChecked());
    if (!cbAgrupaVarios->isChecked()) cbPastaRelacionada->setChecked(false);
}

void PainelOpcoesFatura::ajusta(const AjusteFatura& a)
{
    cbAgrupaPasta->setChecked(a.agrupaPasta);
    cbAgrupaCaso->setChecked(a.agrupaConta);
    cbExibeValorHora->setChecked(!a.semValorHora);
    cbExibeAdvogado->setVisible(a.exibeAdvogado);
    cbExibeGrupoAdvogado->setVisible(a.exibeAdvogado);
    cbInglesRetencaoReais->setVisible(a.inglesRetencaoReais);
}

void PainelOpcoesFatura::carregaGrupos()
{
    const QSignalBlocker b(dblGrupoEconomico);
    dblGrupoEconomico->clear();
    dblGrupoEconomico->addItem(QString(), QString());
    for (const ItemFatura& i : GruposEconomicos(core::database())) dblGrupoEconomico->addItem(i.descricao, i.codigo);
}

QString PainelOpcoesFatura::grupo() const { return dblGrupoEconomico->currentData().toString(); }

} // namespace lavrix::billing
