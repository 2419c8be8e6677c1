#include "case_utilities/screens/trel_contatos.h"

#include "case_utilities/screens/controlesrelpastas.h"
#include "case_utilities/reports/relatorioscontatos.h"
#include "case_utilities/rules/contatoscrm.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/valormoeda.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/main/empresarelatorio.h"
#include "shell/main/instalacao.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::case_utilities {

namespace {

QString sCont(const char* t) { return QString::fromUtf8(t); }

QDate& inicioContatos()
{
    static QDate d = QDate::currentDate();
    return d;
}

template <class T>
T* nomeCont(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QString chaveCont(const QComboBox* c) { return c->currentData().toString(); }

QDate dataCont(const QLineEdit* e) { return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy")); }

} // namespace

QDate DataInicioContatos() { return inicioContatos(); }
void MarcaInicioContatos() { inicioContatos() = QDate::currentDate(); }

TRel_Contatos::TRel_Contatos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Rel_Contatos"));
    setWindowTitle(sCont("Relatórios de Contatos (CRM)"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    m_ulmo = core::datamGer().instalacao() == QLatin1String("Ulmo-SP");
    monta();
    // Creation: the unit for users who may see every unit, preset to the
    // user's own; Ulmo-SP starts on its collection layout.
    const core::Session& s = core::session();
    DblUnidade->setEnabled(s.allUnits);
    if (auto* b = findChild<QToolButton*>(QStringLiteral("splDblUnidade"))) b->setEnabled(s.allUnits);
    if (!s.unit.isEmpty()) {
        const int i = DblUnidade->findData(s.unit);
        if (i >= 0) DblUnidade->setCurrentIndex(i);
    }
    if (m_ulmo) rdgtipo->setCurrentIndex(1);
    for (QWidget* w : m_ulmoControles) w->setVisible(false);
    rdgtipoClick();
    ui_common::AplicaRegrasTela(this);
}

QComboBox* TRel_Contatos::lookup(QWidget* pai, QGridLayout* g, int linha, int coluna, const char* nome, const char* rotulo,
                                 const ListaContatos& itens)
{
    return LookupRelPastas(pai, g, linha, coluna, nome, sCont(rotulo), itens);
}

void TRel_Contatos::monta()
{
    db::Database& db = core::database();
    auto* raiz = new QVBoxLayout(this);
    auto* dados = nomeCont(new QGroupBox(QStringLiteral("Dados de Contato"), this), "TabSheet1");
    auto* g = new QGridLayout(dados);

    g->addWidget(new QLabel(QStringLiteral("Cliente (CPF/CGC)"), dados), 0, 0);
    Editcli = nomeCont(new QLineEdit(dados), "Editcli");
    procbuton = nomeCont(new QToolButton(dados), "procbuton");
    procbuton->setText(QStringLiteral("..."));
    procbuton->setToolTip(QStringLiteral("Procura no Arquivo"));
    auto* hc = new QHBoxLayout;
    hc->addWidget(Editcli, 1);
    hc->addWidget(procbuton);
    g->addLayout(hc, 0, 1);
    DBLookupComboBox2 = lookup(dados, g, 0, 2, "DBLookupComboBox2", "Responsável", LeUsuariosContato(db));
    DBLookupComboBox1 = lookup(dados, g, 1, 0, "DBLookupComboBox1", "Tipo Contato", LeTiposContato(db));
    Label3 = nomeCont(new QLabel(QStringLiteral("Texto que Contenha"), dados), "Label3");
    Edit2 = nomeCont(new QLineEdit(dados), "Edit2");
    g->addWidget(Label3, 1, 2);
    g->addWidget(Edit2, 1, 3);
    DblUnidade = lookup(dados, g, 2, 0, "DblUnidade", "Unidade", LeUnidadesCrm(db));
    g->addWidget(new QLabel(sCont("Tipo Lançamento"), dados), 2, 2);
    Edit9 = nomeCont(new QLineEdit(dados), "Edit9");
    SpeedButton1 = nomeCont(new QToolButton(dados), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    auto* hl = new QHBoxLayout;
    hl->addWidget(Edit9, 1);
    hl->addWidget(SpeedButton1);
    g->addLayout(hl, 2, 3);

    g->addWidget(new QLabel(QStringLiteral("Datas"), dados), 3, 0);
    DataI = nomeCont(new QLineEdit(dados), "DataI");
    DataF = nomeCont(new QLineEdit(dados), "DataF");
    for (QLineEdit* e : {DataI, DataF}) {
        e->setInputMask(QStringLiteral("99/99/9999"));
        e->setMaximumWidth(100);
    }
    auto* hd = new QHBoxLayout;
    hd->addWidget(new QLabel(sCont("Início"), dados));
    hd->addWidget(DataI);
    hd->addWidget(new QLabel(QStringLiteral("Fim"), dados));
    hd->addWidget(DataF);
    hd->addStretch(1);
    g->addLayout(hd, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Usar data de "), dados), 3, 2);
    dataUse = nomeCont(new QComboBox(dados), "dataUse");
    dataUse->addItems({sCont("Não Usar"), QStringLiteral("Contato"), QStringLiteral("Contas a Receber")});
    g->addWidget(dataUse, 3, 3);

    auto* lblRec = nomeCont(new QLabel(QStringLiteral("Contas a Receber"), dados), "lblRadioGroup1");
    RadioGroup1 = nomeCont(new QComboBox(dados), "RadioGroup1");
    RadioGroup1->addItems({QStringLiteral("Liberadas"), QStringLiteral("Todas")});
    lblRec->setBuddy(RadioGroup1);
    g->addWidget(lblRec, 4, 0);
    g->addWidget(RadioGroup1, 4, 1);
    cbxcontato = nomeCont(new QCheckBox(QStringLiteral("Contato Ativo"), dados), "cbxcontato");
    cbxcontato->setChecked(true);
    g->addWidget(cbxcontato, 4, 2);

    dblGrupoFinPesq = lookup(dados, g, 5, 0, "dblGrupoFinPesq", "Grupo Financeiro", LeGruposFinanceirosCrm(db));
    dblEmpPesq = lookup(dados, g, 5, 2, "dblEmpPesq", "Empreendimento", LeEmpreendimentosCrm(db));
    Label77 = findChild<QLabel*>(QStringLiteral("lbldblEmpPesq"));
    DBLookMoedaFiltro = lookup(dados, g, 6, 0, "DBLookMoedaFiltro", "Moeda : ", LeMoedasCrm(db, false));

    // The Ulmo-SP collection layout's own filters.
    cmbStatus = nomeCont(new QComboBox(dados), "cmbStatus");
    cmbStatus->addItems({QStringLiteral("Nenhum"), QStringLiteral("Aguard. Departamento"), QStringLiteral("Aguard. Diretoria"),
                         QStringLiteral("Liberado p/ Baixa"), QStringLiteral("Baixado Parcialmente"), QStringLiteral("Baixado"),
                         QStringLiteral("Cancelado"), sCont("Não Aprovado")});
    auto* lblStatus = nomeCont(new QLabel(QStringLiteral("Status"), dados), "lblcmbStatus");
    lblStatus->setBuddy(cmbStatus);
    g->addWidget(lblStatus, 6, 2);
    g->addWidget(cmbStatus, 6, 3);
    cmbGrupoEco = lookup(dados, g, 7, 0, "cmbGrupoEco", "Grupo econômico", m_ulmo ? LeGruposEconomicos(db) : ListaContatos{});
    cmbSetor = lookup(dados, g, 7, 2, "cmbSetor", "Setor de Custo", m_ulmo ? LeSetoresCusto(db) : ListaContatos{});
    cbConsolidado = nomeCont(new QCheckBox(QStringLiteral("Consolidado"), dados), "cbConsolidado");
    g->addWidget(cbConsolidado, 8, 0);
    for (const char* n : {"cmbStatus", "lblcmbStatus", "cmbGrupoEco", "lblcmbGrupoEco", "splcmbGrupoEco", "cmbSetor",
                          "lblcmbSetor", "splcmbSetor", "cbConsolidado"})
        if (auto* w = dados->findChild<QWidget*>(QString::fromLatin1(n))) m_ulmoControles << w;
    raiz->addWidget(dados);

    auto* baixo = nomeCont(new QWidget(this), "Panel1");
    auto* gb = new QGridLayout(baixo);
    chkBoxFrenteVerso = nomeCont(new QCheckBox(QStringLiteral("Imprime Frente/Verso?"), baixo), "chkBoxFrenteVerso");
    gb->addWidget(chkBoxFrenteVerso, 0, 0);
    gb->addWidget(new QLabel(QStringLiteral("Listar por:"), baixo), 0, 1);
    indiceB = nomeCont(new QComboBox(baixo), "indiceB");
    indiceB->addItems({QStringLiteral("Numero"), QStringLiteral("Data")});
    gb->addWidget(indiceB, 0, 2);
    rdgtipo = nomeCont(new QComboBox(baixo), "rdgtipo");
    rdgtipo->addItems({QStringLiteral("Listagem"), sCont("Relatório Modelo 1"), sCont("Relatório Modelo 2")});
    gb->addWidget(rdgtipo, 0, 3);
    p_conversao_moeda = nomeCont(new QWidget(baixo), "p_conversao_moeda");
    auto* gm = new QGridLayout(p_conversao_moeda);
    gm->setContentsMargins(0, 0, 0, 0);
    DBLookMoeda = lookup(p_conversao_moeda, gm, 0, 0, "DBLookMoeda", "Converter para moeda : ", {});
    gb->addWidget(p_conversao_moeda, 1, 0, 1, 4);
    BitBtn4 = nomeCont(new QPushButton(QStringLiteral("&Preview"), baixo), "BitBtn4");
    BitBtn2 = nomeCont(new QPushButton(QStringLiteral("&Cancela"), baixo), "BitBtn2");
    gb->addWidget(BitBtn4, 2, 2);
    gb->addWidget(BitBtn2, 2, 3);
    raiz->addWidget(baixo);

    ui::conecta(procbuton, &QToolButton::clicked, this, [this] {
        Editcli->setText(ui_common::escolheCodigo(QStringLiteral("Iniciacli"), Editcli->text()));
    });
    ui::conecta(SpeedButton1, &QToolButton::clicked, this, [this] {
        Edit9->setText(ui_common::escolheCodigo(QStringLiteral("IniciaLan"), Edit9->text()));
        Edit9->setFocus();
    });
    ui::conecta(rdgtipo, &QComboBox::currentIndexChanged, this, [this] { rdgtipoClick(); });
    ui::conecta(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
}

void TRel_Contatos::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrada) return;
    m_mostrada = true;
    ui_common::DesabilitaMinimizar(this);
    core::TDatam_Ger& dm = core::datamGer();
    indiceB->setCurrentIndex(0);
    const QString perfil = dm.instalacao();
    if (perfil == QLatin1String("QuillonSP") || perfil == QLatin1String("QuillonBH"))
        Label77->setText(sCont("Classificação"));
    Label3->setVisible(m_ulmo);
    Edit2->setVisible(m_ulmo);
    m_conversao = dm.LeParametroLogico(QStringLiteral("MultiplasMoedas"));
    p_conversao_moeda->setVisible(m_conversao);
    if (m_conversao) {
        // Currencies only, no indexes.
        DBLookMoeda->clear();
        DBLookMoeda->addItem(QString(), QString());
        for (const auto& [chave, texto] : LeMoedasCrm(core::database(), true)) DBLookMoeda->addItem(texto, chave);
        core::FormataCamposValor(this);
    }
    ui_common::ConfiguraComponentes(this);
}

void TRel_Contatos::keyPressEvent(QKeyEvent* e)
{
    // Enter moves to the next control.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TRel_Contatos::rdgtipoClick()
{
    if (!m_ulmo) return;
    const bool modelo1 = rdgtipo->currentIndex() == 1;
    RadioGroup1->setVisible(!modelo1);
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblRadioGroup1"))) l->setVisible(!modelo1);
    for (QWidget* w : m_ulmoControles) w->setVisible(modelo1);
}

QString TRel_Contatos::moedaConverte() const { return m_conversao ? chaveCont(DBLookMoeda) : QString(); }

FiltroContatos TRel_Contatos::filtro() const
{
    FiltroContatos f;
    f.cliente = Editcli->text().trimmed();
    f.usuario = chaveCont(DBLookupComboBox2);
    f.tipoContato = chaveCont(DBLookupComboBox1);
    f.texto = Edit2->isVisibleTo(this) || m_ulmo ? Edit2->text().trimmed() : QString();
    f.unidade = chaveCont(DblUnidade);
    f.tipoLan = Edit9->text().trimmed();
    f.dataI = dataCont(DataI);
    f.dataF = dataCont(DataF);
    f.dataUse = static_cast<DataContatos>(dataUse->currentIndex());
    f.todas = RadioGroup1->currentIndex() == 1;
    f.contatoAtivo = cbxcontato->isChecked();
    f.grupoFinanceiro = chaveCont(dblGrupoFinPesq).toInt();
    f.empreendimento = chaveCont(dblEmpPesq).toInt();
    f.moedaFiltro = chaveCont(DBLookMoedaFiltro);
    f.indiceB = indiceB->currentIndex();
    f.status = cmbStatus->currentIndex() - 1;
    f.grupoEco = chaveCont(cmbGrupoEco);
    f.setor = chaveCont(cmbSetor);
    f.consolidado = cbConsolidado->isChecked();
    return f;
}

bool TRel_Contatos::datasValidas(const FiltroContatos& f) const
{
    if (f.dataUse == DataContatos::NaoUsar) return true;
    const bool ulmo = m_ulmo && rdgtipo->currentIndex() == 1;
    const bool fimVazio = DataF->text().remove(QLatin1Char('/')).trimmed().isEmpty();
    // The Ulmo-SP layout takes a blank end date with the due dates.
    const bool fimExigido = !(ulmo && f.dataUse == DataContatos::ContasReceber && fimVazio);
    for (const auto& [e, d, exigida] : {std::tuple{DataI, f.dataI, true}, std::tuple{DataF, f.dataF, fimExigido}}) {
        if (exigida && !d.isValid()) {
            ui::error(QStringLiteral("'%1' não é uma data válida").arg(e->text()));
            return false;
        }
    }
    return true;
}

void TRel_Contatos::BitBtn4Click()
{
    const FiltroContatos f = filtro();
    if (m_conversao && chaveCont(DBLookMoeda).isEmpty() && f.moedaFiltro.isEmpty())
        ui::warning(sCont("Atenção, você não selecionou nenhuma moeda de conversão, o relatório vai ser emitido com todas as "
                          "moedas.\rO totalizador do relatório não será gerado correto."));
    if (!datasValidas(f)) return;
    if (m_ulmo && rdgtipo->currentIndex() == 1) {
        previewUlmo(f);
        return;
    }
    db::Database& db = core::database();
    const bool modelo2 = rdgtipo->currentIndex() == 2;
    QList<LinhaContatoCR> linhas = modelo2 ? LeContatosModelo2(db, f) : LeContatosAbre(db, f);
    const QString destino = moedaConverte();
    if (!destino.isEmpty()) ConverteLinhasContatos(db, linhas, destino, QDate::currentDate());
    QHash<QString, QList<ContatoHistorico>> historico;
    for (const LinhaContatoCR& l : linhas)
        if (!l.cliente.isEmpty() && !historico.contains(l.cliente))
            historico.insert(l.cliente, LeHistoricoCliente(db, l.cliente, f, modelo2));

    const shell::EmpresaRelatorio e = shell::LeEmpresaRelatorio(f.unidade);
    CabecalhoContatos c;
    c.empresa = shell::programa().perfil.RazaoSocial.isEmpty() ? e.nome : shell::programa().perfil.RazaoSocial;
    c.endereco = shell::programa().enderecoEmpresa;
    c.logo = e.logo;
    c.posicaoLogo = core::PosicaoLogo::doSistema();
    c.moedaConverte = destino;
    c.duplex = chkBoxFrenteVerso->isChecked();
    c.periodo = f.dataUse == DataContatos::NaoUsar
                    ? sCont("Emissão: ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))
                    : sCont("Período: ") + DataI->text() + QStringLiteral(" a ") + DataF->text();
    c.lancamento = f.tipoLan.isEmpty() ? QStringLiteral("Todos") : f.tipoLan;
    if (rdgtipo->currentIndex() == 0) {
        // The listing prints nothing when nothing was found.
        if (linhas.isEmpty()) return;
        auto r = RelListagemContatos(c, linhas, historico);
        ui_common::ExibeRelatorio(*r, sCont("RELATÓRIO CRM"));
    } else {
        auto r = RelCobrancaContatos(c, linhas, historico);
        ui_common::ExibeRelatorio(*r, sCont("RELATÓRIO CRM"));
    }
}

void TRel_Contatos::previewUlmo(const FiltroContatos& f)
{
    db::Database& db = core::database();
    QList<LinhaUlmo> fonte = LeFonteUlmo(db, f);
    const QString destino = moedaConverte();
    ConverteFonteUlmo(db, fonte, destino, QDate::currentDate());
    // The staging lines live in this run's memory: two runs never meet.
    const QList<LinhaUlmo> linhas = PreencheTempCobranca(fonte, f.consolidado);
    const QList<LinhaImpressaUlmo> impressas = MontaLinhasUlmo(
        linhas, destino, [](const QString& moeda) { return core::GetValorMoeda(moeda, false, QDate::currentDate()); },
        [&db](const LinhaUlmo& l) { return LeTextoUltimoContato(db, l.cliente, l.data, l.cprIdent); });
    CabecalhoContatos c;
    const shell::EmpresaRelatorio e = shell::LeEmpresaRelatorio(f.unidade);
    c.empresa = shell::programa().perfil.RazaoSocial.isEmpty() ? e.nome : shell::programa().perfil.RazaoSocial;
    c.moedaConverte = destino;
    c.duplex = chkBoxFrenteVerso->isChecked();
    c.consolidado = f.consolidado;
    c.inicioPrograma = DataInicioContatos();
    if (!f.cliente.isEmpty()) c.filtrosUlmo << QStringLiteral("Cliente: ") + f.cliente;
    if (f.dataUse == DataContatos::Contato)
        c.filtrosUlmo << QStringLiteral("Data de contato: ") + DataI->text() + QStringLiteral(" a ") + DataF->text();
    else if (f.dataUse == DataContatos::ContasReceber)
        c.filtrosUlmo << QStringLiteral("Data de faturas: ") + DataI->text() + QStringLiteral(" a ") + DataF->text();
    if (!f.unidade.isEmpty()) c.filtrosUlmo << QStringLiteral("Unidade:") + LeDescricaoUnidade(db, f.unidade);
    auto r = RelCobrancaUlmo(c, impressas);
    ui_common::ExibeRelatorio(*r, sCont("RELATÓRIO CRM"));
}

} // namespace lavrix::case_utilities
