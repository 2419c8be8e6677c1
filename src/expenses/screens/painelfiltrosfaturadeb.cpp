#include "expenses/screens/painelfiltrosfaturadeb.h"

#include "core/session.h"
#include "expenses/data/faturadebites.h"
#include "expenses/data/listagemdebites.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/camposfiltro.h"
#include "ui_common/listarestrita.h"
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

std::vector<ItemFaturaDeb> itensDeListagem(const QList<ItemListaDebites>& lista)
{
    std::vector<ItemFaturaDeb> r;
    for (const ItemListaDebites& i : lista) r.push_back({i.codigo, i.nome});
    return r;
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
    Editraz = ui_common::campoFiltro(this, "Editraz");
    SpeedButton1 = ui_common::botaoFiltro(this, "SpeedButton1", s("..."), s("Pesquisar Cliente"));
    cbx_TipoPesquisaCliente = ui_common::listaFiltro(this, "cbx_TipoPesquisaCliente", 150);
    cbx_TipoPesquisaCliente->setMinimumWidth(90);
    cbx_TipoPesquisaCliente->addItems({s("Inicia com"), s("Igual")});
    udata = ui_common::opcaoFiltro(this, "udata", s("Usar Datas"));
    udata->setChecked(true);
    MaskEdit1 = ui_common::campoFiltro(this, "MaskEdit1", mascaraData);
    MaskEdit2 = ui_common::campoFiltro(this, "MaskEdit2", mascaraData);
    MaskEdit3 = ui_common::campoFiltro(this, "MaskEdit3", mascaraData);
    MaskEdit4 = ui_common::campoFiltro(this, "MaskEdit4", mascaraData);
    Edit11 = ui_common::campoFiltro(this, "Edit11");
    edtPesqNumero = ui_common::campoFiltro(this, "edtPesqNumero");
    eNumeroOS = ui_common::campoFiltro(this, "eNumeroOS");
    EdtContrato = ui_common::campoFiltro(this, "EdtContrato");
    // Only the active units are offered while the list is open.
    auto* unidades = new ui_common::ListaRestrita(this);
    unidades->setObjectName(s("DblUnidade"));
    unidades->setMinimumWidth(150);
    ui_common::restringeUnidadesAtivas(unidades);
    DblUnidade = unidades;
    splUnidade = ui_common::botaoFiltro(this, "splUnidade", s("X"), s("Limpar a unidade"));
    DBLookupComboBox18 = ui_common::listaFiltro(this, "DBLookupComboBox18", 150);
    SpeedButton11 = ui_common::botaoFiltro(this, "SpeedButton11", s("X"), s("Limpar a conta"));
    DBLookupComboBox1 = ui_common::listaFiltro(this, "DBLookupComboBox1", 150);
    edtSetorCusto = ui_common::campoFiltro(this, "edtSetorCusto");
    chbAgrupaClientes = ui_common::opcaoFiltro(this, "chbAgrupaClientes", s("Faturar por grupo"));
    dblGrupoEconomico = ui_common::listaFiltro(this, "dblGrupoEconomico", 150);
    edtGrupoTrabalho = ui_common::campoFiltro(this, "edtGrupoTrabalho");
    Ck_fatOutrocli = ui_common::opcaoFiltro(this, "Ck_fatOutrocli", s("Faturar para outro cliente"));
    lblOutroCliente = new QLabel(s("Gerar CPR para o cliente:"), this);
    lblOutroCliente->setObjectName(s("lblOutroCliente"));
    Edit7 = ui_common::campoFiltro(this, "Edit7");
    CkJapago = ui_common::opcaoFiltro(this, "CkJapago", s("Somente pagos a Adv."));
    lblPesMoeda = new QLabel(s("Moeda"), this);
    dblPesMoeda = ui_common::listaFiltro(this, "dblPesMoeda", 150);
    indiceB = ui_common::listaFiltro(this, "indiceB", 150);
    indiceB->addItems({s("Deb/Data/Numero"), s("Numero"), s("Advogado"), s("Cliente"), s("Data"), s("Tipo de Serviço"),
                       s("Cliente/C. Ident.")});
    CkUsaged = ui_common::opcaoFiltro(this, "CkUsaged", s("Usar debites do GED"));
    chkUnificaPDFs = ui_common::opcaoFiltro(this, "chkUnificaPDFs", s("Unificar GEDs de PDF "));
    cbAgrupaConta = ui_common::opcaoFiltro(this, "cbAgrupaConta", s("Agrupar por Conta Ident."));
    cbAgrupaTipo = ui_common::opcaoFiltro(this, "cbAgrupaTipo", s("Agrupar por Tipo de Despesa"));
    cbAgrupaPasta = ui_common::opcaoFiltro(this, "cbAgrupaPasta", s("Agrupar por Número da Pasta"));
    cbOrdemPasta = ui_common::opcaoFiltro(this, "cbOrdemPasta", s("Exibir em ordem de Pasta"));
    cbQuebraConta = ui_common::opcaoFiltro(this, "cbQuebraConta", s("Quebrar página por conta identificadora"));
    cbAdvCreditar = ui_common::opcaoFiltro(this, "cbAdvCreditar", s("Apresentar Adv Diferente Creditar"));
    cbPastaRelacionada = ui_common::opcaoFiltro(this, "cbPastaRelacionada", s("Agrupar por Pasta Relacionada"));
    cbOutraParte = ui_common::opcaoFiltro(this, "cbOutraParte", s("Exibir nome da Outra Parte"));
    cbDistribuicao = ui_common::opcaoFiltro(this, "cbDistribuicao", s("Exibir dados da Distribuição Atual"));
    cbObjeto = ui_common::opcaoFiltro(this, "cbObjeto", s("Exibir descrição do 1º Objeto cadastrado"));
    lblGrupoEconomico = new QLabel(s("Grupo Econômico"), this);
    lblGrupoEconomico->setObjectName(s("lblGrupoEconomico"));
    lblGrupoTrabalho = new QLabel(s("Grupo de Trabalho"), this);
    lblGrupoTrabalho->setObjectName(s("lblGrupoTrabalho"));
    splGrupoEconomico = ui_common::botaoFiltro(this, "splGrupoEconomico", s("X"), s("Limpar o grupo econômico"));
    splTipoDebite = ui_common::botaoFiltro(this, "splTipoDebite", s("X"), s("Limpar o tipo de debite"));
    btSetorCusto = ui_common::botaoFiltro(this, "btSetorCusto", s("..."), s("Pesquisar Setor de Custo"));
    btContrato = ui_common::botaoFiltro(this, "btContrato", s("..."), s("Pesquisar Contrato"));

    auto* f = new QFormLayout(this);
    f->addRow(s("Cliente"), ui_common::linhaFiltro(this, {Editraz, SpeedButton1, cbx_TipoPesquisaCliente}));
    f->addRow(udata, ui_common::linhaFiltro(this, {new QLabel(s("Início"), this), MaskEdit1, new QLabel(s("Fim"), this), MaskEdit2}));
    f->addRow(s("Vencimento"), ui_common::linhaFiltro(this, {MaskEdit3, new QLabel(s("Competência"), this), MaskEdit4}));
    f->addRow(s("Pasta"), Edit11);
    f->addRow(s("Número de Debite"), ui_common::linhaFiltro(this, {edtPesqNumero, new QLabel(s("Número OS"), this), eNumeroOS}));
    f->addRow(s("Número do contrato"), ui_common::linhaFiltro(this, {EdtContrato, btContrato}));
    f->addRow(s("Unidade :"), ui_common::linhaFiltro(this, {DblUnidade, splUnidade}));
    f->addRow(s("Conta/Ident. :"), ui_common::linhaFiltro(this, {DBLookupComboBox18, SpeedButton11}));
    f->addRow(s("Tipo de Debite :"), ui_common::linhaFiltro(this, {DBLookupComboBox1, splTipoDebite}));
    f->addRow(s("Setor de Custo"), ui_common::linhaFiltro(this, {edtSetorCusto, btSetorCusto}));
    f->addRow(chbAgrupaClientes, ui_common::linhaFiltro(this, {lblGrupoEconomico, dblGrupoEconomico, splGrupoEconomico}));
    f->addRow(ui_common::linhaFiltro(this, {lblGrupoTrabalho, edtGrupoTrabalho}));
    f->addRow(Ck_fatOutrocli);
    f->addRow(lblOutroCliente, Edit7);
    f->addRow(CkJapago, ui_common::linhaFiltro(this, {lblPesMoeda, dblPesMoeda}));
    f->addRow(s("Listar por:"), indiceB);
    f->addRow(ui_common::linhaFiltro(this, {CkUsaged, chkUnificaPDFs}));
    f->addRow(ui_common::linhaFiltro(this, {cbAgrupaConta, cbAgrupaTipo, cbAgrupaPasta}));
    f->addRow(ui_common::linhaFiltro(this, {cbOrdemPasta, cbQuebraConta, cbAdvCreditar}));
    f->addRow(cbPastaRelacionada);
    for (QCheckBox* c : {cbOutraParte, cbDistribuicao, cbObjeto}) f->addRow(c);
    lblPesMoeda->hide();
    dblPesMoeda->hide();
    cbAgrupaTipo->hide();
    cbOrdemPasta->hide();
}

void PainelFiltrosFaturaDeb::ligaFiltrosFaturaDeb()
{
    const auto avisa = [this] { emit mudou(); };
    for (QLineEdit* e : {Editraz, MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4, Edit11, edtPesqNumero, eNumeroOS, EdtContrato,
                         edtSetorCusto, edtGrupoTrabalho})
        connect(e, &QLineEdit::textChanged, this, avisa);
    for (QComboBox* c : {cbx_TipoPesquisaCliente, DblUnidade, DBLookupComboBox18, DBLookupComboBox1, dblGrupoEconomico,
                         dblPesMoeda, indiceB})
        connect(c, &QComboBox::currentIndexChanged, this, avisa);
    // "Usar debites do GED" and "Unificar GEDs de PDF " have handlers of
    // the screen's own (the first closes the list there).
    for (QCheckBox* c : {udata, chbAgrupaClientes, Ck_fatOutrocli, CkJapago, cbAgrupaConta, cbAgrupaTipo, cbAgrupaPasta,
                         cbOrdemPasta, cbQuebraConta, cbAdvCreditar, cbPastaRelacionada})
        connect(c, &QCheckBox::toggled, this, avisa);
    ui::conecta(Editraz, &QLineEdit::editingFinished, this, [this] { AbreContasCliente(); });
    ui::conecta(SpeedButton1, &QToolButton::clicked, this, [this] {
        if (const auto c = ui_common::escolheCliente(Editraz->text(), false)) {
            Editraz->setText(*c);
            AbreContasCliente();
        }
    });
    ui::conecta(splUnidade, &QToolButton::clicked, this, [this] { DblUnidade->setCurrentIndex(0); });
    ui::conecta(SpeedButton11, &QToolButton::clicked, this, [this] { DBLookupComboBox18->setCurrentIndex(0); });
}

void PainelFiltrosFaturaDeb::carregaListas()
{
    db::Database& db = core::database();
    ui_common::encheListaCodigos(dblGrupoEconomico, GruposEconomicosDeb(db), false);
    ui_common::encheListaCodigos(DBLookupComboBox1, itensDeListagem(TiposDebitePagamento(db)), true);
    ui_common::encheListaCodigos(DblUnidade, itensDeListagem(UnidadesDebitePagamento(db)), true);
    ui_common::encheListaCodigos(dblPesMoeda, itensDeListagem(MoedasDebitePagamento(db)), false);
}

void PainelFiltrosFaturaDeb::AbreContasCliente()
{
    const QString atual = codigoEscolhido(DBLookupComboBox18);
    ui_common::encheListaCodigos(DBLookupComboBox18, cliente().isEmpty() ? std::vector<ItemFaturaDeb>()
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
