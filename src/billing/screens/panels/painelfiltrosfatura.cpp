#include "billing/screens/panels/painelfiltrosfatura.h"

#include "billing/data/fichasfaturamento.h"
#include "core/routines/unidades.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/campocpfcnpj.h"
#include "ui_common/camposfiltro.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>

namespace lavrix::billing {

using ::lavrix::text::s;

void ComboUnidadeFatura::showPopup()
{
    const QStringList permitidas = core::FiltraUnidadesAtivas();
    if (auto* lista = qobject_cast<QListView*>(view()))
        for (int i = 0; i < count(); ++i) lista->setRowHidden(i, !permitidas.contains(itemData(i).toString()));
    QComboBox::showPopup();
}

void ComboUnidadeFatura::hidePopup()
{
    QComboBox::hidePopup();
    if (auto* lista = qobject_cast<QListView*>(view()))
        for (int i = 0; i < count(); ++i) lista->setRowHidden(i, false);
}


PainelFiltrosFatura::PainelFiltrosFatura(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("PainelFiltrosFatura"));
    montaFiltrosFatura();
    ligaFiltrosFatura();
}

void PainelFiltrosFatura::montaFiltrosFatura()
{
    const QString mascaraData = s("99/99/9999;_");
    Editraz = ui_common::campoFiltro(this, "Editraz");
    ui_common::aceitaCPFCNPJPontuado(Editraz);
    SpeedButton1 = ui_common::botaoFiltro(this, "SpeedButton1", s("..."), s("Pesquisar Cliente"));
    Cb_Filtro_Cliente = ui_common::listaFiltro(this, "Cb_Filtro_Cliente");
    Cb_Filtro_Cliente->setMinimumWidth(90);
    Cb_Filtro_Cliente->addItems({s("Inicia com"), s("Igual")});
    udata = new QCheckBox(s("Usar Datas"), this);
    udata->setObjectName(s("udata"));
    udata->setChecked(true);
    MaskEdit1 = ui_common::campoFiltro(this, "MaskEdit1", mascaraData);
    MaskEdit2 = ui_common::campoFiltro(this, "MaskEdit2", mascaraData);
    MaskEdit3 = ui_common::campoFiltro(this, "MaskEdit3", mascaraData);
    MaskEdit4 = ui_common::campoFiltro(this, "MaskEdit4", mascaraData);
    Edit10 = ui_common::campoFiltro(this, "Edit10");
    SpeedButton9 = ui_common::botaoFiltro(this, "SpeedButton9", s("..."), s("Pesquisar Setor"));
    Edit11 = ui_common::campoFiltro(this, "Edit11");
    SpeedButton10 = ui_common::botaoFiltro(this, "SpeedButton10", s("..."), s("Pesquisar Pasta"));
    sbtnMultiPastas = ui_common::botaoFiltro(this, "sbtnMultiPastas", s("M"), s("Multi-seleção de pastas"));
    lblMultiSelecao = new QLabel(s("Multi-seleção"), this);
    lblMultiSelecao->setObjectName(s("lblMultiSelecao"));
    lblMultiSelecao->hide();
    EdtContrato = ui_common::campoFiltro(this, "EdtContrato");
    Btncontrato = ui_common::botaoFiltro(this, "Btncontrato", s("..."), s("Pesquisar Contrato"));
    DBLookupComboBox18 = ui_common::listaFiltro(this, "DBLookupComboBox18");
    SpeedButton11 = ui_common::botaoFiltro(this, "SpeedButton11", s("X"), s("Limpar conta / Ident."));
    DblUnidade = new ComboUnidadeFatura(this);
    DblUnidade->setObjectName(s("DblUnidade"));
    DblUnidade->setMinimumWidth(160);
    splUnidade = ui_common::botaoFiltro(this, "splUnidade", s("X"), s("Limpas Unidade"));
    cbxTipo = ui_common::listaFiltro(this, "cbxTipo");
    cbxTipo->addItems({s("Ficha Tempo"), s("Tarefa"), s("Todos")});
    cbxTipo->setCurrentIndex(2);
    dblTipoServico = ui_common::listaFiltro(this, "dblTipoServico");
    SpeedButton15 = ui_common::botaoFiltro(this, "SpeedButton15", s("X"), s("Limpar tipo de serviço"));
    lblTipoContrato = new QLabel(s("Tipo de Contrato"), this);
    lblTipoContrato->setObjectName(s("lblTipoContrato"));
    dblTipoContrato = ui_common::listaFiltro(this, "dblTipoContrato");
    btnTipoContrato = ui_common::botaoFiltro(this, "btnTipoContrato", s("X"), s("Limpar Tipo de Contrato"));
    lblMoeda = new QLabel(s("Moeda"), this);
    lblMoeda->setObjectName(s("lblMoeda"));
    DBLookupComboBox15 = ui_common::listaFiltro(this, "DBLookupComboBox15");
    DBLookupComboBox15->setMinimumWidth(70);
    cbConverteMoeda = new QCheckBox(s("Converter valor para outra moeda"), this);
    cbConverteMoeda->setObjectName(s("cbConverteMoeda"));
    grpConversao = new QGroupBox(this);
    grpConversao->setObjectName(s("grpConversao"));
    lkMoeda = ui_common::listaFiltro(grpConversao, "lkMoeda");
    lkMoeda->setMinimumWidth(70);
    edtDataCambio = ui_common::campoFiltro(grpConversao, "edtDataCambio", mascaraData);
    auto* conv = new QHBoxLayout(grpConversao);
    conv->addWidget(new QLabel(s("Moeda"), grpConversao));
    conv->addWidget(lkMoeda);
    conv->addWidget(new QLabel(s("Usar câmbio do dia"), grpConversao));
    conv->addWidget(edtDataCambio);
    grpConversao->hide();
    lblAdvogado = new QLabel(s("Advogado (somente para exportação)"), this);
    lblAdvogado->setObjectName(s("lblAdvogado"));
    edtAdvogado = ui_common::campoFiltro(this, "edtAdvogado");
    btnAdvogado = ui_common::botaoFiltro(this, "btnAdvogado", s("..."), s("Pesquisar Advogado"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblAdvogado, edtAdvogado, btnAdvogado}) w->hide();

    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    int r = 0;
    const auto linha = [&](const QString& rotulo, std::initializer_list<QWidget*> ws) {
        auto* l = new QLabel(rotulo, this);
        g->addWidget(l, r, 0);
        g->addWidget(ui_common::linhaFiltro(this, ws), r++, 1);
        return l;
    };
    linha(s("Cliente"), {Editraz, SpeedButton1, Cb_Filtro_Cliente});
    g->addWidget(udata, r, 0);
    g->addWidget(ui_common::linhaFiltro(this, {new QLabel(s("Início"), this), MaskEdit1, new QLabel(s("Fim"), this), MaskEdit2}), r++, 1);
    linha(s("Vencimento"), {MaskEdit3, new QLabel(s("Competência"), this), MaskEdit4});
    linha(s("Setor"), {Edit10, SpeedButton9});
    linha(s("Pasta"), {Edit11, SpeedButton10, lblMultiSelecao, sbtnMultiPastas});
    linha(s("Número do contrato"), {EdtContrato, Btncontrato});
    linha(s("Conta/Ident."), {DBLookupComboBox18, SpeedButton11})->setObjectName(s("Label63"));
    linha(s("Unidade"), {DblUnidade, splUnidade});
    linha(s("Tipo"), {cbxTipo});
    linha(s("Tipo de serviço"), {dblTipoServico, SpeedButton15});
    g->addWidget(lblTipoContrato, r, 0);
    g->addWidget(ui_common::linhaFiltro(this, {dblTipoContrato, btnTipoContrato}), r++, 1);
    g->addWidget(lblMoeda, r, 0);
    g->addWidget(ui_common::linhaFiltro(this, {DBLookupComboBox15, cbConverteMoeda}), r++, 1);
    g->addWidget(grpConversao, r++, 1);
    g->addWidget(lblAdvogado, r, 0);
    g->addWidget(ui_common::linhaFiltro(this, {edtAdvogado, btnAdvogado}), r++, 1);
    g->setRowStretch(r, 1);
}

void PainelFiltrosFatura::ligaFiltrosFatura()
{
    const auto reseta = [this] { emit mudou(); };
    for (QLineEdit* e : {Editraz, edtAdvogado, Edit10, Edit11, MaskEdit1, MaskEdit2, edtDataCambio})
        ui::conecta(e, &QLineEdit::textChanged, this, reseta);
    ui::conecta(Editraz, &QLineEdit::editingFinished, this, [this] { AbreContasCliente(); });
    ui::conecta(udata, &QCheckBox::toggled, this, [this](bool on) {
        emit mudou();
        MaskEdit1->setEnabled(on);
        MaskEdit2->setEnabled(on);
    });
    for (QComboBox* c : {DBLookupComboBox18, dblTipoContrato, static_cast<QComboBox*>(DblUnidade), cbxTipo, dblTipoServico, lkMoeda})
        ui::conecta(c, &QComboBox::activated, this, reseta);
    ui::conecta(splUnidade, &QToolButton::clicked, this, [this] {
        emit mudou();
        DblUnidade->setCurrentIndex(0);
    });
    ui::conecta(SpeedButton11, &QToolButton::clicked, this, [this] {
        emit mudou();
        DBLookupComboBox18->setCurrentIndex(-1);
    });
    ui::conecta(SpeedButton15, &QToolButton::clicked, this, [this] { dblTipoServico->setCurrentIndex(0); });
    ui::conecta(btnTipoContrato, &QToolButton::clicked, this, [this] { dblTipoContrato->setCurrentIndex(0); });
    ui::conecta(SpeedButton9, &QToolButton::clicked, this, [this] {
        Edit10->setText(ui_common::escolheCodigo(s("IniciaSet"), Edit10->text()));
        Edit10->setFocus();
    });
    ui::conecta(SpeedButton10, &QToolButton::clicked, this, [this] {
        Edit11->setText(ui_common::escolheCodigo(s("IniciaPasta"), Edit11->text(), Editraz->text()));
    });
    ui::conecta(btnAdvogado, &QToolButton::clicked, this, [this] {
        edtAdvogado->setText(ui_common::escolheCodigo(s("IniciaAdv"), edtAdvogado->text()));
        edtAdvogado->setFocus();
    });
    ui::conecta(Btncontrato, &QToolButton::clicked, this, [this] {
        if (const auto c = ui_common::escolheContrato(Editraz->text(), EdtContrato->text(), false)) EdtContrato->setText(*c);
    });
    ui::conecta(EdtContrato, &QLineEdit::textChanged, this, [this] {
        emit mudou();
        emit contratoMudou();
    });
    ui::conecta(EdtContrato, &QLineEdit::editingFinished, this, [this] { emit contratoSaiu(); });
    ui::conecta(cbConverteMoeda, &QCheckBox::toggled, this, [this](bool on) {
        grpConversao->setVisible(on);
        if (!on) lkMoeda->setCurrentIndex(-1);
        emit mudou();
    });
    ui::conecta(sbtnMultiPastas, &QToolButton::clicked, this, [this] { emit multiPastasPedida(); });
}

void PainelFiltrosFatura::carregaListas(bool filtroTipoContrato)
{
    db::Database& db = core::database();
    ui_common::encheListaCodigos(dblTipoContrato, TiposContrato(db), false);
    for (QWidget* w : std::initializer_list<QWidget*>{lblTipoContrato, dblTipoContrato, btnTipoContrato})
        w->setVisible(filtroTipoContrato);
    ui_common::encheListaCodigos(dblTipoServico, TiposServico(db), false);
    ui_common::encheListaCodigos(DblUnidade, UnidadesFatura(db), false);
    const QStringList moedas = MoedasFatura(db);
    for (QComboBox* c : {DBLookupComboBox15, lkMoeda}) {
        const QSignalBlocker b(c);
        c->clear();
        c->addItems(moedas);
    }
    DBLookupComboBox15->setCurrentText(s("R$"));
    lkMoeda->setCurrentIndex(-1);
}

void PainelFiltrosFatura::AbreContasCliente()
{
    // The chosen account stays while the client has it.
    const QString atual = conta();
    ui_common::encheListaCodigos(DBLookupComboBox18, ContasDoCliente(core::database(), Editraz->text().trimmed()), !contaSoDescricao);
    const QSignalBlocker b(DBLookupComboBox18);
    DBLookupComboBox18->setCurrentIndex(atual.isEmpty() ? -1 : DBLookupComboBox18->findData(atual));
}

void PainelFiltrosFatura::mostraMultiSelecao(bool ativa)
{
    lblMultiSelecao->setVisible(ativa);
    Edit11->setVisible(!ativa);
    SpeedButton10->setVisible(!ativa);
}

QString PainelFiltrosFatura::cliente() const { return Editraz->text().trimmed(); }
QString PainelFiltrosFatura::contrato() const { return EdtContrato->text().trimmed(); }
QString PainelFiltrosFatura::conta() const { return DBLookupComboBox18->currentData().toString(); }
QString PainelFiltrosFatura::unidade() const { return DblUnidade->currentData().toString(); }

void PainelFiltrosFatura::defineUnidade(const QString& codigo)
{
    const int i = DblUnidade->findData(codigo);
    DblUnidade->setCurrentIndex(i < 0 ? 0 : i);
}

void PainelFiltrosFatura::preenche(CriteriosFaturamento& c) const
{
    c.cliente = cliente();
    c.casamento = Cb_Filtro_Cliente->currentIndex() == 1 ? CasamentoCliente::Igual : CasamentoCliente::IniciaCom;
    c.advogadoVisivel = !edtAdvogado->isHidden();
    c.advogado = edtAdvogado->text().trimmed();
    c.usarDatas = udata->isChecked();
    c.inicio = MaskEdit1->text();
    c.fim = MaskEdit2->text();
    c.vencimento = MaskEdit3->text();
    c.competencia = MaskEdit4->text();
    c.setor = Edit10->text().trimmed();
    c.tipoContrato = dblTipoContrato->currentData().toString();
    c.tipoServico = dblTipoServico->currentData().toString();
    c.pasta = Edit11->text().trimmed();
    c.contrato = contrato();
    c.tipo = cbxTipo->currentIndex() == 0 ? TipoFichaFatura::FichaTempo
             : cbxTipo->currentIndex() == 1 ? TipoFichaFatura::Tarefa
                                            : TipoFichaFatura::Todos;
    c.conta = conta();
    c.unidade = unidade();
    c.moeda = DBLookupComboBox15->currentText();
}

} // namespace lavrix::billing
