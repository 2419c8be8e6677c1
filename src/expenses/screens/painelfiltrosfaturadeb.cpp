#include "expenses/screens/painelfiltrosfaturadeb.h"

#include "core/session.h"
#include "expenses/data/faturadebites.h"
#include "expenses/data/listagemdebites.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

QLineEdit* campoFaturaDeb(QWidget* pai, const char* nome, const QString& mascara = {})
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (!mascara.isEmpty()) {
        e->setInputMask(mascara);
        e->setMaximumWidth(90);
    }
    return e;
}

QComboBox* listaFaturaDeb(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMinimumWidth(150);
    return c;
}

QCheckBox* opcaoFaturaDeb(QWidget* pai, const char* nome, const QString& texto)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QToolButton* botaoFaturaDeb(QWidget* pai, const char* nome, const QString& texto, const QString& dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

// A list with an empty first item, then "code - description" or the
// description only.
void encheListaFaturaDeb(QComboBox* c, const std::vector<ItemFaturaDeb>& itens, bool codigoNaLinha)
{
    const QSignalBlocker b(c);
    c->clear();
    c->addItem(QString(), QString());
    for (const ItemFaturaDeb& i : itens)
        c->addItem(codigoNaLinha ? i.codigo + s(" - ") + i.descricao : i.descricao, i.codigo);
}

std::vector<ItemFaturaDeb> itensDeListagem(const QList<ItemListaDebites>& lista)
{
    std::vector<ItemFaturaDeb> r;
    for (const ItemListaDebites& i : lista) r.push_back({i.codigo, i.nome});
    return r;
}

QWidget* linhaFaturaDeb(QWidget* pai, std::initializer_list<QWidget*> ws)
{
    auto* w = new QWidget(pai);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* x : ws) h->addWidget(x);
    h->addStretch();
    return w;
}

QString codigoEscolhido(const QComboBox* c) { return c->currentData().toString(); }

} // namespace

PainelFiltrosFaturaDeb::PainelFiltrosFaturaDeb(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("PainelFiltrosFaturaDeb"));
    montaFiltrosFaturaDeb();
    ligaFiltrosFaturaDeb();
}

void PainelFiltrosFaturaDeb::montaFiltrosFaturaDeb()
{
    const QString mascaraData = s("99/99/9999;_");
    Editraz = campoFaturaDeb(this, "Editraz");
    SpeedButton1 = botaoFaturaDeb(this, "SpeedButton1", s("..."), s("Pesquisar Cliente"));
    cbx_TipoPesquisaCliente = listaFaturaDeb(this, "cbx_TipoPesquisaCliente");
    cbx_TipoPesquisaCliente->setMinimumWidth(90);
    cbx_TipoPesquisaCliente->addItems({s("Inicia com"), s("Igual")});
    udata = opcaoFaturaDeb(this, "udata", s("Usar Datas"));
    udata->setChecked(true);
    MaskEdit1 = campoFaturaDeb(this, "MaskEdit1", mascaraData);
    MaskEdit2 = campoFaturaDeb(this, "MaskEdit2", mascaraData);
    MaskEdit3 = campoFaturaDeb(this, "MaskEdit3", mascaraData);
    MaskEdit4 = campoFaturaDeb(this, "MaskEdit4", mascaraData);
    Edit11 = campoFaturaDeb(this, "Edit11");
    edtPesqNumero = campoFaturaDeb(this, "edtPesqNumero");
    eNumeroOS = campoFaturaDeb(this, "eNumeroOS");
    EdtContrato = campoFaturaDeb(this, "EdtContrato");
    DblUnidade = listaFaturaDeb(this, "DblUnidade");
    splUnidade = botaoFaturaDeb(this, "splUnidade", s("X"), s("Limpar a unidade"));
    DBLookupComboBox18 = listaFaturaDeb(this, "DBLookupComboBox18");
    SpeedButton11 = botaoFaturaDeb(this, "SpeedButton11", s("X"), s("Limpar a conta"));
    DBLookupComboBox1 = listaFaturaDeb(this, "DBLookupComboBox1");
    edtSetorCusto = campoFaturaDeb(this, "edtSetorCusto");
    chbAgrupaClientes = opcaoFaturaDeb(this, "chbAgrupaClientes", s("Faturar por grupo"));
    dblGrupoEconomico = listaFaturaDeb(this, "dblGrupoEconomico");
    edtGrupoTrabalho = campoFaturaDeb(this, "edtGrupoTrabalho");
    Ck_fatOutrocli = opcaoFaturaDeb(this, "Ck_fatOutrocli", s("Faturar para outro cliente"));
    lblOutroCliente = new QLabel(s("Gerar CPR para o cliente:"), this);
    lblOutroCliente->setObjectName(s("lblOutroCliente"));
    Edit7 = campoFaturaDeb(this, "Edit7");
    CkJapago = opcaoFaturaDeb(this, "CkJapago", s("Somente pagos a Adv."));
    lblPesMoeda = new QLabel(s("Moeda"), this);
    dblPesMoeda = listaFaturaDeb(this, "dblPesMoeda");
    indiceB = listaFaturaDeb(this, "indiceB");
    indiceB->addItems({s("Deb/Data/Numero"), s("Numero"), s("Advogado"), s("Cliente"), s("Data"), s("Tipo de Serviço"),
                       s("Cliente/C. Ident.")});
    CkUsaged = opcaoFaturaDeb(this, "CkUsaged", s("Usar debites do GED"));
    chkUnificaPDFs = opcaoFaturaDeb(this, "chkUnificaPDFs", s("Unificar GEDs de PDF "));
    cbAgrupaConta = opcaoFaturaDeb(this, "cbAgrupaConta", s("Agrupar por Conta Ident."));
    cbAgrupaTipo = opcaoFaturaDeb(this, "cbAgrupaTipo", s("Agrupar por Tipo de Despesa"));
    cbAgrupaPasta = opcaoFaturaDeb(this, "cbAgrupaPasta", s("Agrupar por Número da Pasta"));
    cbOrdemPasta = opcaoFaturaDeb(this, "cbOrdemPasta", s("Exibir em ordem de Pasta"));

    auto* f = new QFormLayout(this);
    f->addRow(s("Cliente"), linhaFaturaDeb(this, {Editraz, SpeedButton1, cbx_TipoPesquisaCliente}));
    f->addRow(udata, linhaFaturaDeb(this, {new QLabel(s("Início"), this), MaskEdit1, new QLabel(s("Fim"), this), MaskEdit2}));
    f->addRow(s("Vencimento"), linhaFaturaDeb(this, {MaskEdit3, new QLabel(s("Competência"), this), MaskEdit4}));
    f->addRow(s("Pasta"), Edit11);
    f->addRow(s("Número de Debite"), linhaFaturaDeb(this, {edtPesqNumero, new QLabel(s("Número OS"), this), eNumeroOS}));
    f->addRow(s("Número do contrato"), EdtContrato);
    f->addRow(s("Unidade :"), linhaFaturaDeb(this, {DblUnidade, splUnidade}));
    f->addRow(s("Conta/Ident. :"), linhaFaturaDeb(this, {DBLookupComboBox18, SpeedButton11}));
    f->addRow(s("Tipo de Debite :"), DBLookupComboBox1);
    f->addRow(s("Setor de Custo"), edtSetorCusto);
    f->addRow(chbAgrupaClientes, linhaFaturaDeb(this, {new QLabel(s("Grupo Econômico"), this), dblGrupoEconomico}));
    f->addRow(s("Grupo de Trabalho"), edtGrupoTrabalho);
    f->addRow(Ck_fatOutrocli);
    f->addRow(lblOutroCliente, Edit7);
    f->addRow(CkJapago, linhaFaturaDeb(this, {lblPesMoeda, dblPesMoeda}));
    f->addRow(s("Listar por:"), indiceB);
    f->addRow(linhaFaturaDeb(this, {CkUsaged, chkUnificaPDFs}));
    f->addRow(linhaFaturaDeb(this, {cbAgrupaConta, cbAgrupaTipo, cbAgrupaPasta}));
    f->addRow(cbOrdemPasta);
    lblPesMoeda->hide();
    dblPesMoeda->hide();
    cbAgrupaTipo->hide();
    cbOrdemPasta->hide();
}

void PainelFiltrosFaturaDeb::ligaFiltrosFaturaDeb()
{
    const auto avisa = [this] { emit mudou(); };
    for (QLineEdit* e : {Editraz, MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4, Edit11, edtPesqNumero, eNumeroOS, EdtContrato,
                         edtSetorCusto, edtGrupoTrabalho, Edit7})
        connect(e, &QLineEdit::textChanged, this, avisa);
    for (QComboBox* c : {cbx_TipoPesquisaCliente, DblUnidade, DBLookupComboBox18, DBLookupComboBox1, dblGrupoEconomico,
                         dblPesMoeda, indiceB})
        connect(c, &QComboBox::currentIndexChanged, this, avisa);
    for (QCheckBox* c : {udata, chbAgrupaClientes, Ck_fatOutrocli, CkJapago, CkUsaged, chkUnificaPDFs, cbAgrupaConta,
                         cbAgrupaTipo, cbAgrupaPasta, cbOrdemPasta})
        connect(c, &QCheckBox::toggled, this, avisa);
    ui::conecta(Editraz, &QLineEdit::editingFinished, this, [this] { AbreContasCliente(); });
    ui::conecta(SpeedButton1, &QToolButton::clicked, this, [this] {
        if (const auto c = ui_common::escolheCliente(Editraz->text(), false)) {
            Editraz->setText(*c);
            AbreContasCliente();
        }
    });
    // The other client's field shows while the option is checked.
    ui::conecta(Ck_fatOutrocli, &QCheckBox::toggled, this, [this](bool marcado) {
        lblOutroCliente->setVisible(marcado);
        Edit7->setVisible(marcado);
    });
    ui::conecta(splUnidade, &QToolButton::clicked, this, [this] { DblUnidade->setCurrentIndex(0); });
    ui::conecta(SpeedButton11, &QToolButton::clicked, this, [this] { DBLookupComboBox18->setCurrentIndex(0); });
}

void PainelFiltrosFaturaDeb::carregaListas()
{
    db::Database& db = core::database();
    encheListaFaturaDeb(dblGrupoEconomico, GruposEconomicosDeb(db), false);
    encheListaFaturaDeb(DBLookupComboBox1, itensDeListagem(TiposDebitePagamento(db)), true);
    encheListaFaturaDeb(DblUnidade, itensDeListagem(UnidadesDebitePagamento(db)), true);
    encheListaFaturaDeb(dblPesMoeda, itensDeListagem(MoedasDebitePagamento(db)), false);
}

void PainelFiltrosFaturaDeb::AbreContasCliente()
{
    const QString atual = codigoEscolhido(DBLookupComboBox18);
    encheListaFaturaDeb(DBLookupComboBox18, cliente().isEmpty() ? std::vector<ItemFaturaDeb>()
                                                                : ContasClienteDeb(core::database(), cliente()),
                        !contaSoDescricao);
    const int i = DBLookupComboBox18->findData(atual);
    DBLookupComboBox18->setCurrentIndex(i < 0 ? 0 : i);
}

QString PainelFiltrosFaturaDeb::cliente() const { return Editraz->text().trimmed(); }

void PainelFiltrosFaturaDeb::defineUnidade(const QString& codigo)
{
    const int i = DblUnidade->findData(codigo);
    DblUnidade->setCurrentIndex(i < 0 ? 0 : i);
}

void PainelFiltrosFaturaDeb::preenche(CriteriosFaturaDeb& c) const
{
    c.cliente = cliente();
    c.casamento = cbx_TipoPesquisaCliente->currentIndex() == 1 ? CasamentoClienteDeb::Igual : CasamentoClienteDeb::IniciaCom;
    c.porGrupo = chbAgrupaClientes->isChecked();
    c.grupo = codigoEscolhido(dblGrupoEconomico);
    c.grupoTrabalho = edtGrupoTrabalho->text();
    c.usarDatas = udata->isChecked();
    c.inicio = MaskEdit1->text();
    c.fim = MaskEdit2->text();
    c.vencimento = MaskEdit3->text();
    c.competencia = MaskEdit4->text();
    c.pasta = Edit11->text();
    c.numero = edtPesqNumero->text();
    c.numeroOS = eNumeroOS->text();
    c.contrato = EdtContrato->text();
    c.moeda = dblPesMoeda->currentText();
    c.conta = codigoEscolhido(DBLookupComboBox18);
    c.tipoDeb = codigoEscolhido(DBLookupComboBox1);
    c.somentePagos = CkJapago->isChecked();
    c.unidade = codigoEscolhido(DblUnidade);
    c.setor = edtSetorCusto->text();
    c.ordem = OrdemFaturaDeb(std::max(0, indiceB->currentIndex()));
    c.pastaPrimeiro = cbOrdemPasta->isVisibleTo(this) && cbOrdemPasta->isChecked();
    c.agrupaConta = cbAgrupaConta->isChecked();
    c.agrupaTipo = cbAgrupaTipo->isVisibleTo(this) && cbAgrupaTipo->isChecked();
    c.agrupaPasta = cbAgrupaPasta->isVisibleTo(this) && cbAgrupaPasta->isChecked();
}

} // namespace lavrix::expenses
