#include "shell/security/users/tform_seg.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/routines/safesave.h"
#include "core/routines/verificaregistros.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/dberror.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/login/connectionchoice.h"
#include "shell/login/passwordroutines.h"
#include "shell/login/tform_trocasenha.h"
#include "shell/security/profiles/perfilregras.h"
#include "shell/security/users/loginsservidor.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::shell {

using db::ColumnType;
using db::DataSetState;
using ui_common::botao;

namespace {

using ::lavrix::text::s;

const QString kTabela = QStringLiteral("Rirod_Sistema");
const QString kTabelaSenha = QStringLiteral("Rirod_SenhaParametros");
const QString kAuditoria = QStringLiteral("Tusuarios");

bool marcadoSeg(const QVariant& v) { return !v.isNull() && v.toInt() != 0; }

QString textoErro(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::DbError*>(&e)) return d->text();
    return ui::exceptionText(e);
}

// The counts of the password policy, in the order the 255 check names them.
struct ContagemSenha {
    const char* coluna;
    const char* titulo;
    const char* nomeAviso;
    const char* dica;
};
const ContagemSenha kContagens[] = {
    {"ControleRepeticao", "Controle Repetição", "do Controle Repetição",
     "Informe a quantidade de vezes que a senha deve ser alterada para poder se repetir."},
    {"DiasAvisoTroca", "Dias para Aviso Troca", "de Dias para Aviso de Troca",
     "Informe a quantidade de dias para ser exibido o aviso de troca de senha antes do bloqueio."},
    {"QtdeMinCaracteres", "Mínimo de Caracteres", "Mínima de Caracteres",
     "Informe a quantidade mínima de caracteres que a senha deve conter."},
    {"DiasExpiracao", "Dias Expiração", "de Dias de Expiração", "Informe a quantidade de dias para expirar a senha."},
    {"MinutosSuspensaoAcesso", "Minutos Acesso Susp.", "de Minutos Suspenso de Acesso",
     "Informe a quantidade de minutos que a senha ficará suspensa."},
    {"TentativasLogonBloq", "Tentativas p/ Bloqueio", "de Tentativas para Bloqueio",
     "Informe a quantidade de tentativas falhas para bloqueio da senha."},
};
const struct {
    const char* coluna;
    const char* titulo;
} kObrigatorios[] = {{"ObrigaCaracEspecial", "Caractere Especial"}, {"ObrigaDigito", "Número"}, {"ObrigaMaiuscula", "Maiúscula"}};

QTableView* gradeSimples(QWidget* pai, const char* nome, db::RecordSet* rs, const QStringList& colunas)
{
    auto* g = new QTableView(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->verticalHeader()->hide();
    db::bindView(g, rs, colunas);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

void pintaFundo(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

// Whether the code names an active lawyer or an active client (the status
// exactly "Ativo").
bool advogadoOuClienteAtivo(db::Database& db, const QString& codigo)
{
    for (const QString& tabela : {QStringLiteral("Rirod_Advogado"), QStringLiteral("Rirod_CliFor")}) {
        db::Query q = db.select(QStringLiteral("SELECT Status FROM %1 WHERE Codigo = :c").arg(tabela),
                                {{QStringLiteral("c"), codigo}});
        while (q.next())
            if (q.text(QStringLiteral("Status")).trimmed() == QLatin1String("Ativo")) return true;
    }
    return false;
}

} // namespace

TForm_seg::TForm_seg(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Form_seg"));
    setWindowTitle(s("Arquivo de Usuários e Acessos"));
    resize(1060, 680);

    db::Database base = core::database();
    m_modoServidor = serverLoginMode();

    qryUsuarios = new db::RecordSet(base,
                                    s("SELECT id_usuario, Codigo, Nome, Ac_area, Acesso, CPFCGC, NumDoc, Unidade, TodasUN, "
                                      "TravarSistema, DiasSemFT, Cliente_codigo, ArqResumo, Status, TentativasLogon "
                                      "FROM Rirod_Sistema ORDER BY Nome"),
                                    this);
    qryUsuarios->setObjectName(s("qryUsuarios"));
    db::RecordSet& u = *qryUsuarios;
    u.addField(s("id_usuario"), ColumnType::Integer).setAutoIncrement().setVisible(false);
    u.addField(s("Codigo"), ColumnType::Text, 15).setDisplayLabel(s("Código"));
    u.addField(s("Nome"), ColumnType::Text, 30).setDisplayLabel(s("Nome"));
    u.addField(s("Status"), ColumnType::Integer).setInUpdate(false);
    u.addField(s("TentativasLogon"), ColumnType::Integer).setInUpdate(false);
    u.addCalculatedField(s("DescricaoStatus"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
         switch (r.value(s("Status")).toInt()) {
         case 0: return s("Inativo/Bloqueado");
         case 1: return s("Ativo");
         case 2: return s("Bloqueado p/tentativa logon");
         default: return QString();
         }
     }).setDisplayLabel(s("Status"));
    u.setUpdateTable(kTabela, {s("Codigo")});
    core::DefineChaveGravacao(u, s("Codigo"));
    u.onNewRecord = [](db::RecordSet& rs) {
        rs.setValue(s("Ac_area"), s("a"));
        rs.setValue(s("TravarSistema"), 0);
        rs.setValue(s("TodasUN"), 0);
        // The settings row's default unit, when it names a leaf unit.
        db::Database db = core::database();
        const QString padrao = db.scalar(s("SELECT Empresa_Default FROM Rirod_Default_")).toString().trimmed();
        QVariant unidade;
        if (!padrao.isEmpty())
            unidade = db.scalar(s("SELECT Codigo FROM Rirod_Unidade WHERE UPPER(Codigo) = UPPER(:c) AND Codigo NOT LIKE '%.'"),
                                {{s("c"), padrao}});
        rs.setValue(s("Unidade"), unidade);
    };

    qryUnidades = new db::RecordSet(base, QString(), this);
    qryUnidades->setObjectName(s("qryUnidades"));
    qryUnidades->setReadOnly(true);
    qryGrupos = new db::RecordSet(
        base, s("SELECT SecG_id, SecG_descricao FROM Rirod_Sec_Grupos WHERE Inativo = 0 ORDER BY SecG_descricao"), this);
    qryGrupos->setObjectName(s("qryGrupos"));
    qryGrupos->setReadOnly(true);
    qryGrupos->addField(s("SecG_descricao"), ColumnType::Text).setDisplayLabel(s("Grupos Disponiveis"));
    qryGruposUsuario = new db::RecordSet(
        base,
        s("SELECT SU.SecGU_SecG_id, SU.JS_Codigo, G.SecG_descricao, G.ParticipaRoleta FROM Rirod_SecUsers SU "
          "LEFT JOIN Rirod_Sec_Grupos G ON G.SecG_id = SU.SecGU_SecG_id WHERE SU.JS_Codigo = :codigo ORDER BY G.SecG_descricao"),
        this);
    qryGruposUsuario->setObjectName(s("qryGruposUsuario"));
    qryGruposUsuario->setReadOnly(true);
    qryGruposUsuario->addField(s("SecG_descricao"), ColumnType::Text).setDisplayLabel(s("Grupo do usuario"));
    qryPerfis = new db::RecordSet(base, s("SELECT id, codigo, descricao FROM Rirod_Perfil_Regra WHERE inativo = 0 ORDER BY descricao"),
                                  this);
    qryPerfis->setObjectName(s("qryPerfis"));
    qryPerfis->setReadOnly(true);
    qryPerfisUsuario = new db::RecordSet(
        base,
        s("SELECT PU.id, PU.id_perfil_regra, R.codigo, R.descricao FROM Rirod_Perfil_Regra_Usuario PU "
          "JOIN Rirod_Perfil_Regra R ON R.id = PU.id_perfil_regra WHERE PU.id_usuario = :id ORDER BY R.descricao"),
        this);
    qryPerfisUsuario->setObjectName(s("qryPerfisUsuario"));
    qryPerfisUsuario->setReadOnly(true);

    // The policy row: written back only while every column still holds the
    // value read.
    qrySenhaParametros = new db::RecordSet(base, s("SELECT * FROM Rirod_SenhaParametros ORDER BY SP_Id"), this);
    qrySenhaParametros->setObjectName(s("qrySenhaParametros"));
    {
        db::RecordSet& p = *qrySenhaParametros;
        QStringList sets;
        QStringList wheres{s("SP_Id = :old_SP_Id")};
        for (const auto& c : kObrigatorios) {
            p.addField(s(c.coluna), ColumnType::Integer).setDisplayLabel(s(c.titulo)).setRequired();
            sets << s("%1 = :%1").arg(s(c.coluna));
            wheres << s("%1 = :old_%1").arg(s(c.coluna));
        }
        for (const ContagemSenha& c : kContagens) {
            p.addField(s(c.coluna), ColumnType::Integer).setDisplayLabel(s(c.titulo)).setRequired();
            sets << s("%1 = :%1").arg(s(c.coluna));
            wheres << s("%1 = :old_%1").arg(s(c.coluna));
        }
        p.setUpdateTable(kTabelaSenha, {s("SP_Id")});
        p.setUpdateSql(s("UPDATE Rirod_SenhaParametros SET ") + sets.join(s(", ")) + s(" WHERE ") + wheres.join(s(" AND ")));
    }

    qryHistorico = new db::RecordSet(base,
                                     s("SELECT SA_Id, DtEvento, DescEvento, STE_Id FROM Rirod_SenhaAuditoria WHERE IdUsuario = :id "
                                       "AND DtEvento >= :inicio AND DtEvento < :fim ORDER BY DtEvento DESC, SA_Id DESC"),
                                     this);
    qryHistorico->setObjectName(s("qryHistorico"));
    qryHistorico->setReadOnly(true);
    qryHistorico->addField(s("DtEvento"), ColumnType::DateTime).setDisplayLabel(s("Data"));
    qryHistorico->addField(s("DescEvento"), ColumnType::Text).setDisplayLabel(s("Descrição"));

    // The list of users on the left, the tabs on the right, the buttons below.
    auto* principal = new QVBoxLayout(this);
    auto* divisor = new QSplitter(Qt::Horizontal, this);
    divisor->setObjectName(s("Splitter1"));
    DBGrid1 = new ui_common::Grid(divisor);
    DBGrid1->setObjectName(s("DBGrid1"));
    ui_common::bindGrid(DBGrid1, qryUsuarios,
                        {{s("Codigo"), s("Código"), 90}, {s("Nome"), s("Nome"), 170}, {s("DescricaoStatus"), s("Status"), 110}});
    PageControl1 = new QTabWidget(divisor);
    PageControl1->setObjectName(s("PageControl1"));
    PageControl1->addTab(montaUsuario(), s("Usuário"));
    PageControl1->addTab(montaGrupos(), s("Grupos de Segurança"));
    tabPerfis = montaPerfis();
    PageControl1->addTab(tabPerfis, s("Perfil - Regras"));
    PageControl1->addTab(montaSenhas(), s("&Configurações de Senhas"));
    PageControl1->addTab(montaHistorico(), s("Desbloqueio\\ Histórico Acesso"));
    divisor->addWidget(DBGrid1);
    divisor->addWidget(PageControl1);
    divisor->setStretchFactor(0, 2);
    divisor->setStretchFactor(1, 5);
    DBGrid1->setMinimumWidth(300);
    divisor->setSizes({380, 680});
    principal->addWidget(divisor, 1);

    auto* botoes = new QHBoxLayout;
    BtnInserir = botao(this, "BtnInserir", s("&Inserir"));
    BtnGravar = botao(this, "BtnGravar", s("&Gravar"));
    BtnCancela = botao(this, "BtnCancela", s("&Cancela"));
    BtnApagar = botao(this, "BtnApagar", s("&Apagar"));
    botoes->addStretch();
    for (QPushButton* b : {BtnInserir, BtnGravar, BtnCancela, BtnApagar}) botoes->addWidget(b);
    principal->addLayout(botoes);

    ui::conecta(BtnInserir, &QPushButton::clicked, this, [this] { BtnInserirClick(); });
    ui::conecta(BtnGravar, &QPushButton::clicked, this, [this] { BtnGravarClick(); });
    ui::conecta(BtnCancela, &QPushButton::clicked, this, [this] { BtnCancelaClick(); });
    ui::conecta(BtnApagar, &QPushButton::clicked, this, [this] { BtnApagarClick(); });
    connect(qryUsuarios, &db::RecordSet::stateChanged, this, [this](DataSetState) { ajustaEstado(); });
    ui::conecta(qryUsuarios, &db::RecordSet::currentChanged, this, [this] { aoMudarUsuario(); });
    ui::conecta(PageControl1, &QTabWidget::currentChanged, this, [this](int aba) { aoMudarAba(aba); });
    edtCliente->installEventFilter(this);
    edtCPFCGC->installEventFilter(this);

    const QString hoje = QDate::currentDate().toString(s("dd/MM/yyyy"));
    edtInicio->setText(hoje);
    edtFim->setText(hoje);
    qryUsuarios->open();
    qryGrupos->open();
    ui_common::enterAvancaCampo(this);
    ajustaEstado();
    ui_common::AplicaRegrasTela(this);
}

TForm_seg::~TForm_seg()
{
    for (db::RecordSet* rs : {qrySenhaParametros, qryUsuarios, qryUnidades, qryGrupos, qryGruposUsuario, qryPerfis,
                              qryPerfisUsuario, qryHistorico}) {
        if (rs->isEditing()) rs->cancel();
        rs->close();
    }
}

QWidget* TForm_seg::montaUsuario()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("TabUsuario"));
    auto* l = new QHBoxLayout(aba);
    auto* f = new QFormLayout;
    const auto edit = [aba](const char* nome, int tamanho) {
        auto* e = new QLineEdit(aba);
        e->setObjectName(QString::fromLatin1(nome));
        if (tamanho > 0) e->setMaxLength(tamanho);
        return e;
    };
    edtCodigo = edit("edtCodigo", 15);
    db::bindEdit(edtCodigo, qryUsuarios, s("Codigo"));
    f->addRow(s("Código"), edtCodigo);
    edtNome = edit("edtNome", 30);
    db::bindEdit(edtNome, qryUsuarios, s("Nome"));
    f->addRow(s("Nome"), edtNome);

    // The password edits are never bound: a typed password goes to the
    // password routines or to the server, never to Senha.
    edtSenha = edit("edtSenha", 15);
    edtSenha->setEchoMode(QLineEdit::Password);
    f->addRow(s("Senha ( 10 Digs )"), edtSenha);
    edtConfirmaSenha = edit("edtConfirmaSenha", 15);
    edtConfirmaSenha->setEchoMode(QLineEdit::Password);
    auto* linhaConfirma = new QHBoxLayout;
    linhaConfirma->addWidget(edtConfirmaSenha, 1);
    BtnTrocarSenha = botao(aba, "BtnTrocarSenha", s("Trocar Senha"));
    linhaConfirma->addWidget(BtnTrocarSenha);
    f->addRow(s("Confirme a senha"), linhaConfirma);

    edtCPFCGC = edit("edtCPFCGC", 14);
    db::bindEdit(edtCPFCGC, qryUsuarios, s("CPFCGC"));
    f->addRow(s("Código Advogado/Cliente"), edtCPFCGC);
    edtCliente = edit("edtCliente", 14);
    db::bindEdit(edtCliente, qryUsuarios, s("Cliente_codigo"));
    auto* linhaCliente = new QHBoxLayout;
    linhaCliente->addWidget(edtCliente, 1);
    QPushButton* BtnPesquisarClientes = botao(aba, "BtnPesquisarClientes", s("Pesquisar Clientes"));
    linhaCliente->addWidget(BtnPesquisarClientes);
    f->addRow(s("Cliente vinculado"), linhaCliente);

    cbUnidade = new QComboBox(aba);
    cbUnidade->setObjectName(s("cbUnidade"));
    db::bindLookupCombo(cbUnidade, qryUsuarios, s("Unidade"), qryUnidades, s("Codigo"), s("Descricao"));
    auto* linhaUnidade = new QHBoxLayout;
    linhaUnidade->addWidget(cbUnidade, 1);
    QPushButton* BtnLimparUnidade = botao(aba, "BtnLimparUnidade", s("Limpar Unidade"));
    linhaUnidade->addWidget(BtnLimparUnidade);
    f->addRow(s("Unidade"), linhaUnidade);
    cbTodasUN = new QComboBox(aba);
    cbTodasUN->setObjectName(s("cbTodasUN"));
    cbTodasUN->addItem(s("Apenas Esta"), 0);
    cbTodasUN->addItem(s("Todas"), 1);
    db::bindComboBox(cbTodasUN, qryUsuarios, s("TodasUN"));
    f->addRow(s("Acesso às Unidades"), cbTodasUN);

    chkTravarSistema = new QCheckBox(s("Travar Sistema sem Ficha Tempo"), aba);
    chkTravarSistema->setObjectName(s("chkTravarSistema"));
    db::bindCheckBox(chkTravarSistema, qryUsuarios, s("TravarSistema"), 1, 0);
    edtDiasSemFT = edit("edtDiasSemFT", 4);
    edtDiasSemFT->setMaximumWidth(60);
    db::bindEdit(edtDiasSemFT, qryUsuarios, s("DiasSemFT"));
    auto* linhaTrava = new QHBoxLayout;
    linhaTrava->addWidget(chkTravarSistema);
    linhaTrava->addWidget(new QLabel(s("Dias:"), aba));
    linhaTrava->addWidget(edtDiasSemFT);
    linhaTrava->addStretch();
    f->addRow(QString(), linhaTrava);

    edtArqResumo = edit("edtArqResumo", 250);
    edtArqResumo->setReadOnly(true);
    db::bindEdit(edtArqResumo, qryUsuarios, s("ArqResumo"));
    auto* linhaResumo = new QHBoxLayout;
    linhaResumo->addWidget(edtArqResumo, 1);
    QPushButton* BtnArqResumo = botao(aba, "BtnArqResumo", s("Arquivo Resumo de Pastas"));
    linhaResumo->addWidget(BtnArqResumo);
    f->addRow(s("Modelo Resumo"), linhaResumo);

    edtBanco = edit("edtBanco", 0);
    edtBanco->setReadOnly(true);
    ui_common::pintaControle(edtBanco, ui_common::corSomenteLeitura());
    f->addRow(s("Banco de Dados:"), edtBanco);
    l->addLayout(f, 3);

    // The rights: administrator, visitor or one level per area.
    auto* caixa = new QGroupBox(s("Acessos"), aba);
    caixa->setObjectName(s("gbAcessos"));
    auto* lc = new QVBoxLayout(caixa);
    chkAdministrador = new QCheckBox(s("Usuário é administrador"), caixa);
    chkAdministrador->setObjectName(s("chkAdministrador"));
    chkVisitante = new QCheckBox(s("Usuário é visitante"), caixa);
    chkVisitante->setObjectName(s("chkVisitante"));
    lc->addWidget(chkAdministrador);
    lc->addWidget(chkVisitante);
    pnlDireitos = new QWidget(caixa);
    pnlDireitos->setObjectName(s("pnlDireitos"));
    auto* g = new QGridLayout(pnlDireitos);
    g->setContentsMargins(0, 0, 0, 0);
    auto* tituloArea = new QLabel(s("Área"), pnlDireitos);
    auto* tituloAcesso = new QLabel(s("Acesso"), pnlDireitos);
    QFont negrito = tituloArea->font();
    negrito.setBold(true);
    tituloArea->setFont(negrito);
    tituloAcesso->setFont(negrito);
    g->addWidget(tituloArea, 0, 0, 1, 2);
    g->addWidget(tituloAcesso, 0, 2);
    int linha = 1;
    for (QChar letra : letrasAreasTela()) {
        g->addWidget(new QLabel(s("[%1]").arg(letra), pnlDireitos), linha, 0);
        auto* box = new QCheckBox(nomeAreaAcesso(letra), pnlDireitos);
        box->setObjectName(s("chkArea%1").arg(letra));
        if (letra == QLatin1Char('D')) box->setFont(negrito);
        auto* nivel = new QComboBox(pnlDireitos);
        nivel->setObjectName(s("cbNivel%1").arg(letra));
        nivel->addItems(niveisAcesso());
        g->addWidget(box, linha, 1);
        g->addWidget(nivel, linha, 2);
        m_areas << box;
        m_niveis << nivel;
        // A change the user makes to the rights starts an edit, so "&Gravar"
        // saves it with the user; a level chosen for an area grants that
        // area (its box is ticked), so the choice is never lost on save.
        ui::conecta(box, &QCheckBox::clicked, this, [this] { iniciaEdicao(); });
        ui::conecta(nivel, &QComboBox::activated, this, [this, box] {
            iniciaEdicao();
            box->setChecked(true);
        });
        ++linha;
    }
    auto* lb = new QHBoxLayout;
    QPushButton* BtnA = botao(pnlDireitos, "BtnA", s("A"));
    BtnA->setToolTip(s("Recarrega os acessos gravados"));
    QPushButton* BtnGrava = botao(pnlDireitos, "BtnGrava", s("Grava"));
    BtnGrava->setToolTip(s("Grava os acessos marcados"));
    lb->addStretch();
    lb->addWidget(BtnA);
    lb->addWidget(BtnGrava);
    g->addLayout(lb, linha, 0, 1, 3);
    lc->addWidget(pnlDireitos);
    lc->addStretch();
    l->addWidget(caixa, 2);

    ui::conecta(BtnTrocarSenha, &QPushButton::clicked, this, [this] { BtnTrocarSenhaClick(); });
    ui::conecta(BtnPesquisarClientes, &QPushButton::clicked, this, [this] { BtnPesquisarClientesClick(); });
    ui::conecta(BtnLimparUnidade, &QPushButton::clicked, this, [this] { BtnLimparUnidadeClick(); });
    ui::conecta(BtnArqResumo, &QPushButton::clicked, this, [this] { BtnArqResumoClick(); });
    ui::conecta(chkAdministrador, &QCheckBox::clicked, this, [this] { chkAdministradorClick(); });
    ui::conecta(chkVisitante, &QCheckBox::clicked, this, [this] { chkVisitanteClick(); });
    ui::conecta(BtnA, &QPushButton::clicked, this, [this] { BtnAClick(); });
    ui::conecta(BtnGrava, &QPushButton::clicked, this, [this] { BtnGravaClick(); });
    return aba;
}

QWidget* TForm_seg::montaGrupos()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("TabGrupos"));
    auto* l = new QHBoxLayout(aba);
    gridGruposDisponiveis = gradeSimples(aba, "gridGruposDisponiveis", qryGrupos, {s("SecG_descricao")});
    l->addWidget(gridGruposDisponiveis, 1);
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    QPushButton* BtnAdicionaGrupo = botao(aba, "BtnAdicionaGrupo", s(">"));
    BtnAdicionaGrupo->setToolTip(s("Vincula o grupo selecionado ao usuário"));
    QPushButton* BtnRemoveGrupo = botao(aba, "BtnRemoveGrupo", s("<"));
    BtnRemoveGrupo->setToolTip(s("Desvincula o grupo selecionado do usuário"));
    meio->addWidget(BtnAdicionaGrupo);
    meio->addWidget(BtnRemoveGrupo);
    meio->addStretch();
    l->addLayout(meio);
    gridGruposUsuario = gradeSimples(aba, "gridGruposUsuario", qryGruposUsuario, {s("SecG_descricao")});
    l->addWidget(gridGruposUsuario, 1);
    ui::conecta(BtnAdicionaGrupo, &QPushButton::clicked, this, [this] { BtnAdicionaGrupoClick(); });
    ui::conecta(BtnRemoveGrupo, &QPushButton::clicked, this, [this] { BtnRemoveGrupoClick(); });
    return aba;
}

QWidget* TForm_seg::montaPerfis()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("TabPerfis"));
    auto* l = new QHBoxLayout(aba);
    gridPerfis = new ui_common::Grid(aba);
    gridPerfis->setObjectName(s("gridPerfis"));
    ui_common::bindGrid(gridPerfis, qryPerfis, {{s("descricao"), s("Regras Disponíveis"), 260}});
    l->addWidget(gridPerfis, 1);
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    QPushButton* BtnAdicionaPerfil = botao(aba, "BtnAdicionaPerfil", s(">"));
    BtnAdicionaPerfil->setToolTip(s("Vincula as regras selecionadas ao usuário"));
    QPushButton* BtnRemovePerfil = botao(aba, "BtnRemovePerfil", s("<"));
    BtnRemovePerfil->setToolTip(s("Desvincula as regras selecionadas do usuário"));
    meio->addWidget(BtnAdicionaPerfil);
    meio->addWidget(BtnRemovePerfil);
    meio->addStretch();
    l->addLayout(meio);
    gridPerfisUsuario = new ui_common::Grid(aba);
    gridPerfisUsuario->setObjectName(s("gridPerfisUsuario"));
    ui_common::bindGrid(gridPerfisUsuario, qryPerfisUsuario, {{s("descricao"), s("Regras do Usuário"), 260}});
    l->addWidget(gridPerfisUsuario, 1);
    ui::conecta(BtnAdicionaPerfil, &QPushButton::clicked, this, [this] { BtnAdicionaPerfilClick(); });
    ui::conecta(BtnRemovePerfil, &QPushButton::clicked, this, [this] { BtnRemovePerfilClick(); });
    return aba;
}

QWidget* TForm_seg::montaSenhas()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("TabConfigSenhas"));
    auto* l = new QVBoxLayout(aba);
    auto* linhas = new QHBoxLayout;
    auto* obrigatorio = new QGroupBox(s("Obrigatório"), aba);
    obrigatorio->setObjectName(s("gbObrigatorio"));
    auto* lo = new QVBoxLayout(obrigatorio);
    for (const auto& c : kObrigatorios) {
        auto* box = new QCheckBox(s(c.titulo), obrigatorio);
        box->setObjectName(s("chk%1").arg(s(c.coluna)));
        db::bindCheckBox(box, qrySenhaParametros, s(c.coluna), 1, 0);
        lo->addWidget(box);
    }
    lo->addStretch();
    linhas->addWidget(obrigatorio);
    auto* quantidade = new QGroupBox(s("Quantidade"), aba);
    quantidade->setObjectName(s("gbQuantidade"));
    auto* lq = new QFormLayout(quantidade);
    for (const ContagemSenha& c : kContagens) {
        auto* e = new QLineEdit(quantidade);
        e->setObjectName(s("edt%1").arg(s(c.coluna)));
        e->setMaxLength(3);
        e->setMaximumWidth(60);
        e->setToolTip(s(c.dica));
        db::bindEdit(e, qrySenhaParametros, s(c.coluna));
        ui_common::pintaControle(e, ui_common::corObrigatoria());
        lq->addRow(s(c.titulo), e);
    }
    linhas->addWidget(quantidade);
    linhas->addStretch();
    l->addLayout(linhas);
    auto* lb = new QHBoxLayout;
    lb->addStretch();
    BtnGravarSenha = botao(aba, "BtnGravarSenha", s("&Gravar"));
    BtnCancelaSenha = botao(aba, "BtnCancelaSenha", s("&Cancela"));
    lb->addWidget(BtnGravarSenha);
    lb->addWidget(BtnCancelaSenha);
    l->addLayout(lb);
    l->addStretch();
    BtnGravarSenha->setEnabled(false);
    BtnCancelaSenha->setEnabled(false);
    connect(qrySenhaParametros, &db::RecordSet::stateChanged, this, [this](DataSetState) {
        const bool editando = qrySenhaParametros->isEditing();
        BtnGravarSenha->setEnabled(editando);
        BtnCancelaSenha->setEnabled(editando);
    });
    ui::conecta(BtnGravarSenha, &QPushButton::clicked, this, [this] { BtnGravarSenhaClick(); });
    ui::conecta(BtnCancelaSenha, &QPushButton::clicked, this, [this] { BtnCancelaSenhaClick(); });
    return aba;
}

QWidget* TForm_seg::montaHistorico()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("TabHistorico"));
    auto* l = new QVBoxLayout(aba);
    auto* topo = new QHBoxLayout;
    lblStatusAcesso = new QLabel(aba);
    lblStatusAcesso->setObjectName(s("lblStatusAcesso"));
    QFont negrito = lblStatusAcesso->font();
    negrito.setBold(true);
    lblStatusAcesso->setFont(negrito);
    BtnBloqueio = botao(aba, "BtnBloqueio", s("Inativar/Bloquear"));
    topo->addWidget(lblStatusAcesso);
    topo->addWidget(BtnBloqueio);
    topo->addStretch();
    l->addLayout(topo);
    auto* datas = new QHBoxLayout;
    edtInicio = new QLineEdit(aba);
    edtInicio->setObjectName(s("edtInicio"));
    edtFim = new QLineEdit(aba);
    edtFim->setObjectName(s("edtFim"));
    for (QLineEdit* e : {edtInicio, edtFim}) {
        ui_common::defineTag(e, ui_common::TagData);
        e->setMaximumWidth(100);
    }
    QPushButton* BtnProcurar = botao(aba, "BtnProcurar", s("&Procurar"));
    datas->addWidget(new QLabel(s("Início"), aba));
    datas->addWidget(edtInicio);
    datas->addWidget(new QLabel(s("Fim"), aba));
    datas->addWidget(edtFim);
    datas->addWidget(BtnProcurar);
    datas->addStretch();
    l->addLayout(datas);
    gridHistorico = new ui_common::Grid(aba);
    gridHistorico->setObjectName(s("gridHistorico"));
    ui_common::bindGrid(gridHistorico, qryHistorico, {{s("DtEvento"), s("Data"), 140}, {s("DescEvento"), s("Descrição"), 480}});
    l->addWidget(gridHistorico, 1);
    ui::conecta(BtnBloqueio, &QPushButton::clicked, this, [this] { BtnBloqueioClick(); });
    ui::conecta(BtnProcurar, &QPushButton::clicked, this, [this] { BtnProcurarClick(); });
    return aba;
}

void TForm_seg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado) return;
    m_mostrado = true;
    abreUnidades();
    db::Database& base = core::database();
    edtBanco->setText(base.target().toString());
    m_podeD7 = core::VerificaAcesso(QString::fromLatin1(core::access::Diretoria), false);
    for (ui_common::Grid* g : {DBGrid1, gridPerfis, gridPerfisUsuario, gridHistorico}) {
        ui_common::ConfiguraGrid(g);
        ui_common::RestauraLayoutGrid(this, g);
    }
    gridPerfis->setMultiSelect(true);
    gridPerfisUsuario->setMultiSelect(true);
    BtnTrocarSenha->setVisible(!m_modoServidor);
    const bool perfis = core::datamGer().isOpen() && core::datamGer().LeParametroLogico(s("HabilitaPerfilRegraCliente"));
    PageControl1->setTabVisible(PageControl1->indexOf(tabPerfis), perfis);
    ui_common::ConfiguraComponentes(this);
    PageControl1->setCurrentIndex(0);
    const QString hoje = QDate::currentDate().toString(s("dd/MM/yyyy"));
    edtInicio->setText(hoje);
    edtFim->setText(hoje);
    aoMudarUsuario();
}

bool TForm_seg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == edtCliente || watched == edtCPFCGC)) {
        // A message box or popup taking the focus is no leaving.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) {
            ui::executa(this, [this, watched] {
                if (watched == edtCliente)
                    saiCliente();
                else
                    saiCodigoAdvCli();
            });
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TForm_seg::podeAdministrar() const { return m_podeD7; }

bool TForm_seg::abaHistoricoAtiva() const { return PageControl1->currentIndex() == 4; }

void TForm_seg::abreUnidades()
{
    // The leaf units: the active ones, and the one the user holds even when
    // it is inactive (so it still shows its name).
    qryUnidades->close();
    qryUnidades->setSql(s("SELECT Codigo, Descricao FROM Rirod_Unidade WHERE Codigo NOT LIKE '%.' "
                          "AND (inativo = 0 OR Codigo = :atual) ORDER BY Descricao"));
    const QVariant atual = qryUsuarios->isActive() && !qryUsuarios->isEmpty() ? qryUsuarios->value(s("Unidade")) : QVariant();
    qryUnidades->setParam(s("atual"), atual.isNull() ? QVariant(QString()) : atual);
    qryUnidades->open();
}

void TForm_seg::abreListaUsuarios(const QString& localizar)
{
    qryUsuarios->close();
    qryUsuarios->open();
    if (!localizar.isEmpty()) qryUsuarios->locate(s("Codigo"), localizar);
    aoMudarUsuario();
}

void TForm_seg::ajustaEstado()
{
    const bool aberto = qryUsuarios->isActive();
    const bool editando = aberto && qryUsuarios->isEditing();
    const bool vazio = !aberto || qryUsuarios->isEmpty();
    BtnGravar->setEnabled(editando);
    BtnCancela->setEnabled(editando);
    BtnApagar->setEnabled(aberto && !editando && !vazio);
    BtnInserir->setEnabled(aberto && !editando);
    DBGrid1->setEnabled(!editando);
    edtCodigo->setReadOnly(qryUsuarios->state() != DataSetState::Insert);
    const bool navegando = aberto && !editando;
    PageControl1->setTabEnabled(1, navegando);
    for (QTableView* g : {gridGruposDisponiveis, gridGruposUsuario})
        pintaFundo(g, navegando ? QColor(Qt::white) : QColor(0xE3, 0xE3, 0xE3));
    ajustaSenha();
}

void TForm_seg::ajustaSenha()
{
    // Server-login mode: always editable; application login: only for a new user.
    const bool editavel = m_modoServidor || qryUsuarios->state() == DataSetState::Insert;
    edtSenha->setReadOnly(!editavel);
    ui_common::pintaControle(edtSenha, editavel ? QColor(Qt::white) : QColor(0xE3, 0xE3, 0xE3));
}

void TForm_seg::aoMudarUsuario()
{
    ajustaEstado();
    if (!qryUsuarios->isActive()) return;
    if (!qryUsuarios->isEditing()) {
        mostraDireitos(qryUsuarios->isEmpty() ? QString() : qryUsuarios->value(s("Ac_area")).toString());
        edtSenha->clear();
        edtConfirmaSenha->clear();
        if (m_mostrado) abreUnidades();
    }
    carregaGrupos();
    carregaPerfis();
    mostraStatus();
    if (abaHistoricoAtiva()) BtnProcurarClick();
}

void TForm_seg::aoMudarAba(int aba)
{
    if (aba == 3 && !qrySenhaParametros->isActive()) qrySenhaParametros->open();
    if (aba == 4) {
        ajustaBotaoBloqueio();
        BtnProcurarClick();
    }
}

void TForm_seg::carregaGrupos()
{
    qryGruposUsuario->close();
    qryGruposUsuario->setParam(s("codigo"), qryUsuarios->isEmpty() ? QString() : qryUsuarios->value(s("Codigo")).toString());
    qryGruposUsuario->open();
}

void TForm_seg::carregaPerfis()
{
    qryPerfis->close();
    qryPerfis->open();
    qryPerfisUsuario->close();
    qryPerfisUsuario->setParam(s("id"), qryUsuarios->isEmpty() ? QVariant(0) : qryUsuarios->value(s("id_usuario")));
    if (qryPerfisUsuario->param(s("id")).isNull()) qryPerfisUsuario->setParam(s("id"), 0);
    qryPerfisUsuario->open();
}

void TForm_seg::mostraStatus()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty()) {
        lblStatusAcesso->clear();
        return;
    }
    const int status = qryUsuarios->value(s("Status")).toInt();
    lblStatusAcesso->setText(status == 1 ? s("Acesso: Desbloqueado") : s("Acesso: Bloqueado"));
}

void TForm_seg::ajustaBotaoBloqueio()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty()) return;
    const int status = qryUsuarios->value(s("Status")).toInt();
    m_acaoBloqueio = status == 1 ? 1 : status;
    BtnBloqueio->setText(status == 1 ? s("Inativar/Bloquear") : s("Desbloquear"));
}

// ---- The access string in the boxes ----

void TForm_seg::mostraDireitos(const QString& acArea)
{
    m_direitosLidos = LeStringAcesso(acArea);
    const QSignalBlocker b1(chkAdministrador);
    const QSignalBlocker b2(chkVisitante);
    if (m_direitosLidos.administrador) {
        pnlDireitos->setVisible(false);
        chkAdministrador->setChecked(true);
        chkAdministrador->setEnabled(podeAdministrar());
        chkVisitante->setChecked(false);
        chkVisitante->setEnabled(false);
        return;
    }
    if (m_direitosLidos.visitante) {
        pnlDireitos->setVisible(false);
        chkAdministrador->setChecked(false);
        chkAdministrador->setEnabled(false);
        chkVisitante->setChecked(true);
        chkVisitante->setEnabled(true);
        return;
    }
    pnlDireitos->setVisible(true);
    chkAdministrador->setChecked(false);
    chkAdministrador->setEnabled(podeAdministrar());
    chkVisitante->setChecked(false);
    chkVisitante->setEnabled(true);
    const QString letras = letrasAreasTela();
    for (int i = 0; i < letras.size(); ++i) {
        const AreaAcesso& a = m_direitosLidos.area(letras.at(i));
        m_areas[i]->setChecked(a.marcada);
        m_niveis[i]->setCurrentIndex(a.marcada ? a.nivel : 0);
    }
}

DireitosUsuario TForm_seg::direitosTela() const
{
    DireitosUsuario d = m_direitosLidos;
    d.administrador = chkAdministrador->isChecked();
    d.visitante = chkVisitante->isChecked();
    const QString letras = letrasAreasTela();
    for (int i = 0; i < letras.size(); ++i) {
        AreaAcesso& a = d.area(letras.at(i));
        a.marcada = m_areas[i]->isChecked();
        a.nivel = m_niveis[i]->currentIndex();
    }
    return d;
}

void TForm_seg::chkAdministradorClick()
{
    iniciaEdicao();
    const bool admin = chkAdministrador->isChecked();
    if (admin) chkVisitante->setChecked(false);
    chkVisitante->setEnabled(!admin);
    pnlDireitos->setVisible(!admin && !chkVisitante->isChecked());
}

void TForm_seg::chkVisitanteClick()
{
    iniciaEdicao();
    const bool visitante = chkVisitante->isChecked();
    if (visitante) chkAdministrador->setChecked(false);
    chkAdministrador->setEnabled(!visitante && podeAdministrar());
    pnlDireitos->setVisible(!visitante && !chkAdministrador->isChecked());
}

void TForm_seg::BtnAClick()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEditing() || qryUsuarios->isEmpty()) return;
    mostraDireitos(qryUsuarios->value(s("Ac_area")).toString());
    const int r = letrasAreasTela().indexOf(QLatin1Char('R'));
    if (m_areas[r]->isVisible()) m_areas[r]->setFocus();
}

void TForm_seg::BtnGravaClick()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty()) return;
    m_acessoAnterior = qryUsuarios->fieldByName(s("Ac_area")).oldValue().toString();
    iniciaEdicao();
    grava();
}

// ---- Editing and saving ----

void TForm_seg::iniciaEdicao()
{
    if (qryUsuarios->isActive() && !qryUsuarios->isEditing() && !qryUsuarios->isEmpty()) qryUsuarios->edit();
}

void TForm_seg::BtnInserirClick()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEditing()) return;
    PageControl1->setCurrentIndex(0);
    qryUsuarios->append();
    abreUnidades();
    mostraDireitos(qryUsuarios->value(s("Ac_area")).toString());
    edtSenha->clear();
    edtConfirmaSenha->clear();
    ajustaEstado();
    edtCodigo->setFocus();
}

void TForm_seg::BtnGravarClick()
{
    if (!qryUsuarios->isActive()) return;
    m_acessoAnterior = qryUsuarios->fieldByName(s("Ac_area")).oldValue().toString();
    if (qryUsuarios->isEditing()) grava();
}

void TForm_seg::BtnCancelaClick()
{
    if (!qryUsuarios->isEditing()) return;
    qryUsuarios->cancel();
    aoMudarUsuario();
}

bool TForm_seg::validaUsuario(bool novo, QString& acesso)
{
    db::RecordSet& u = *qryUsuarios;
    db::Database& base = core::database();
    if (u.value(s("Codigo")).toString().trimmed().isEmpty()) {
        ui::warning(s("Preenchimento do usuário obrigatório."));
        if (edtCodigo->isEnabled() && !edtCodigo->isReadOnly()) edtCodigo->setFocus();
        return false;
    }
    if (u.value(s("Nome")).toString().trimmed().isEmpty()) {
        ui::warning(s("Preenchimento do nome obrigatório."));
        return false;
    }

    const DireitosUsuario d = direitosTela();
    acesso = MontaStringAcesso(d, u.fieldByName(s("Ac_area")).oldValue().toString());
    if (d.administrador
        && ui::confirm(s("Você optou por dar acesso de Administrador do Sistema ao usuário. Confirma? (NÃO RECOMENDADO)")))
        acesso = QString::fromLatin1(core::access::Administrador);
    if (d.visitante) acesso = QString::fromLatin1(core::access::Visitante);

    // Without "D7" an editor keeps their own rights as they are and cannot
    // hand out the director's level of the administration area.
    if (!podeAdministrar()) {
        const QString anterior = u.fieldByName(s("Ac_area")).oldValue().toString();
        const QString codigo = u.value(s("Codigo")).toString().trimmed();
        if (!novo && codigo.compare(core::session().userCode.trimmed(), Qt::CaseInsensitive) == 0 && acesso != anterior) {
            ui::warning(s("Somente um usuário com acesso de Diretoria (D7) pode alterar os próprios acessos."));
            return false;
        }
        if (core::nivelConcedido(s("D7"), acesso) >= 7 && core::nivelConcedido(s("D7"), anterior) < 7) {
            ui::warning(s("Somente um usuário com acesso de Diretoria (D7) pode conceder o nível \"07 - Diretoria\" "
                          "da área Administração."));
            return false;
        }
    }

    if (marcadoSeg(u.value(s("TravarSistema"))) && u.value(s("DiasSemFT")).isNull()) {
        ui::warning(s("Preencha quantos dias o usuário deve ficar sem lançar Ficha Tempo para que o sistema trave."));
        edtDiasSemFT->setFocus();
        return false;
    }
    const QString advCli = u.value(s("CPFCGC")).toString().trimmed();
    if (advCli.isEmpty()) {
        ui::warning(s("Preenchimento do Código do Advogado/Cliente é obrigatório."));
        return false;
    }
    if (!advogadoOuClienteAtivo(base, advCli)) {
        ui::warning(s("O código de Advogado/Cliente informado não foi localizado ou está inativo."));
        return false;
    }

    const QString senha = edtSenha->text();
    const QString confirma = edtConfirmaSenha->text();
    if (novo) {
        if (senha.isEmpty()) {
            ui::warning(s("Preenchimento de senha obrigatório."));
            return false;
        }
        if (senha != confirma) {
            ui::warning(s("A confirmação de senha não confere."));
            return false;
        }
    } else if (!senha.isEmpty() && !confirma.isEmpty() && senha != confirma) {
        ui::error(s("A senha está diferente da confirmação. Favor verificar."));
        return false;
    }
    return true;
}

bool TForm_seg::grava()
{
    db::RecordSet& u = *qryUsuarios;
    if (!u.isEditing()) return false;
    const bool novo = u.state() == DataSetState::Insert;
    QString acesso;
    if (!validaUsuario(novo, acesso)) throw ui::Abort();
    m_estadoGravacao = novo ? s("I") : s("A");
    m_codigoGravacao = u.value(s("Codigo")).toString();
    u.setValue(s("Ac_area"), acesso);
    if (u.value(s("Cliente_codigo")).toString().trimmed().isEmpty()) u.setValue(s("Cliente_codigo"), QVariant());
    if (novo && !m_modoServidor) u.setValue(s("Acesso"), 1);

    const QString codigo = m_codigoGravacao;
    const QString senha = edtSenha->text();
    const QString confirma = edtConfirmaSenha->text();
    const bool trocaSenha = !novo && !senha.isEmpty() && !confirma.isEmpty();
    // A login that may keep logins: the administrator, or area D at 6 or more.
    const bool administraLogins = core::nivelConcedido(s("D6"), acesso) >= 6;

    db::Database& base = core::database();
    db::Transaction t(base);
    if (m_modoServidor) {
        if (novo) {
            try {
                criaLoginServidor(base, codigo, senha);
            } catch (const std::exception& e) {
                ui::error(s("Não foi possivel cadastrar o usuário no banco de dados.\r Provavelmente ele já existe no "
                            "servidor, ou no banco de dados, ou não contemplou a complexidade de senha necessária.\rErro : ")
                          + textoErro(e));
                throw ui::Abort();
            }
        }
        try {
            db::Transaction papel(base);
            defineAdministradorLogin(base, codigo, administraLogins);
            papel.commit();
        } catch (const std::exception&) {
            // A role change that fails leaves the login as it was.
        }
        if (trocaSenha) {
            try {
                db::Transaction troca(base);
                trocaSenhaLoginServidor(base, codigo, confirma);
                troca.commit();
            } catch (const std::exception&) {
                ui::error(s("Não foi possível realizar a troca de senha. Verifique as permissões no banco de dados."));
                throw ui::Abort();
            }
        }
        // The server keeps the password: no older scrambled one stays in the row.
        if (!novo) base.exec(s("UPDATE Rirod_Sistema SET Senha = NULL WHERE Codigo = :c"), {{s("c"), codigo}});
        edtConfirmaSenha->clear();
    } else if (trocaSenha) {
        if (!AtualizaSenhaUsuario(base, codigo, confirma)) {
            ui::error(s("Não foi possível gravar a senha. Verifique as permissões no banco de dados."));
            throw ui::Abort();
        }
        edtConfirmaSenha->clear();
    }

    core::GravaDataSet(u, kTabela);
    const QString advCli = u.value(s("CPFCGC")).toString();
    const QString salvo = u.value(s("Ac_area")).toString();
    if (novo) core::GravaSeg(kAuditoria, s("Inserir"), m_acessoAnterior, salvo, advCli);
    core::GravaSeg(kAuditoria, s("Alterar"), m_acessoAnterior, salvo, advCli);
    t.commit();

    if (novo && !m_modoServidor && !AtualizaSenhaUsuario(base, codigo, confirma))
        ui::error(s("Não foi possível gravar a senha. Verifique as permissões no banco de dados."));
    edtSenha->clear();
    edtConfirmaSenha->clear();
    // The session's folder-summary template follows only the logged user's own row.
    if (codigo.trimmed().compare(core::session().userCode.trimmed(), Qt::CaseInsensitive) == 0)
        core::session().folderSummaryTemplate = u.value(s("ArqResumo")).toString();
    m_estadoGravacao.clear();
    abreListaUsuarios(codigo);
    return true;
}

void TForm_seg::BtnApagarClick()
{
    db::RecordSet& u = *qryUsuarios;
    if (!u.isActive() || u.isEmpty() || u.isEditing()) return;
    if (!ui::confirm(s("Tem certeza que deseja apagar o usuário?"))) return;
    const QString codigo = u.value(s("Codigo")).toString();
    const QString advCli = u.value(s("CPFCGC")).toString();
    db::Database& base = core::database();
    try {
        db::Transaction t(base);
        if (m_modoServidor) {
            try {
                apagaLoginServidor(base, codigo); // a login already gone is no failure
            } catch (const std::exception& e) {
                ui::error(s("Falha ao excluir o usuário (login) ! \rErro : ") + textoErro(e));
                return;
            }
            core::GravaSeg(kAuditoria, s("ApagarBD"), codigo, advCli, QString());
        }
        core::GravaSeg(kAuditoria, s("Apagar"), codigo, advCli, QString());
        if (core::ApagaDataSet(u))
            t.commit();
        else
            abreListaUsuarios();
    } catch (...) {
        abreListaUsuarios();
        throw;
    }
    aoMudarUsuario();
}

void TForm_seg::BtnLimparUnidadeClick()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty()) return;
    iniciaEdicao();
    qryUsuarios->setValue(s("Unidade"), QVariant());
}

void TForm_seg::BtnPesquisarClientesClick()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty()) return;
    iniciaEdicao();
    const QString atual = qryUsuarios->value(s("Cliente_codigo")).toString();
    const QString escolhido = ui_common::escolheCodigo(s("Iniciacli"), atual);
    qryUsuarios->setValue(s("Cliente_codigo"), escolhido.trimmed().isEmpty() ? QVariant() : QVariant(escolhido));
}

void TForm_seg::BtnArqResumoClick()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty()) return;
    const QString arquivo = QFileDialog::getOpenFileName(this, s("Arquivo Resumo de Pastas"), QDir::homePath(),
                                                         s("Modelos de relatórios (*.RTM *.rtm);;Todos os arquivos (*)"));
    if (arquivo.isEmpty()) return;
    iniciaEdicao();
    qryUsuarios->setValue(s("ArqResumo"), QDir::toNativeSeparators(arquivo));
}

bool TForm_seg::saiCliente()
{
    if (!qryUsuarios->isEditing()) return true;
    const QString codigo = edtCliente->text().trimmed();
    if (codigo.isEmpty()) {
        qryUsuarios->setValue(s("Cliente_codigo"), QVariant());
        return true;
    }
    if (!core::ExisteCliente(core::database(), codigo)) {
        ui::warning(s("O Código do Cliente não foi localizado no Banco de Dados!"));
        edtCliente->setFocus();
        return false;
    }
    return true;
}

bool TForm_seg::saiCodigoAdvCli()
{
    const QString codigo = edtCPFCGC->text().trimmed();
    if (codigo.isEmpty() || advogadoOuClienteAtivo(core::database(), codigo)) return true;
    ui::warning(s("O código de Advogado/Cliente informado não foi localizado ou está inativo."));
    edtCPFCGC->setFocus();
    return false;
}

void TForm_seg::BtnTrocarSenhaClick()
{
    if (m_modoServidor || !qryUsuarios->isActive() || qryUsuarios->isEmpty() || qryUsuarios->isEditing()) return;
    const QString codigo = qryUsuarios->value(s("Codigo")).toString();
    TForm_trocaSenha dialogo(this);
    dialogo.setUsuario(codigo);
    dialogo.setTag(2); // an administrator's change: no current password
    ui_common::DesabilitaMinimizar(&dialogo);
    dialogo.exec();
    abreListaUsuarios(codigo);
}

// ---- Security groups and profile rules ----

void TForm_seg::BtnAdicionaGrupoClick()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty() || qryUsuarios->isEditing()) return;
    if (!qryGrupos->isActive() || qryGrupos->isEmpty()) return;
    if (qryUsuarios->value(s("Status")).toInt() == 0) {
        ui::information(s("Este usuário está inativo. Vinculação não permitida"));
        return;
    }
    const QString codigo = qryUsuarios->value(s("Codigo")).toString();
    const int grupo = qryGrupos->value(s("SecG_id")).toInt();
    if (codigo.trimmed().isEmpty() || grupo <= 0) return;
    db::Database& base = core::database();
    const db::Params chave{{s("g"), grupo}, {s("u"), codigo}};
    if (base.scalar(s("SELECT COUNT(*) FROM Rirod_SecUsers WHERE SecGU_SecG_id = :g AND JS_Codigo = :u"), chave).toInt() > 0) {
        qryGruposUsuario->locate(s("SecGU_SecG_id"), grupo);
        return;
    }
    try {
        db::Transaction t(base);
        base.exec(s("INSERT INTO Rirod_SecUsers (SecGU_SecG_id, JS_Codigo) VALUES (:g, :u)"), chave);
        core::GravaSeg(kAuditoria, s("InsGrupoSeg"), codigo, qryUsuarios->value(s("Ac_area")).toString(),
                       qryUsuarios->value(s("CPFCGC")).toString(), double(grupo));
        t.commit();
    } catch (const std::exception&) {
        // A membership that cannot be written is given up without a message.
        return;
    }
    carregaGrupos();
    qryGruposUsuario->locate(s("SecGU_SecG_id"), grupo);
}

void TForm_seg::BtnRemoveGrupoClick()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty() || qryUsuarios->isEditing()) return;
    if (!qryGruposUsuario->isActive() || qryGruposUsuario->isEmpty()) return;
    const int grupo = qryGruposUsuario->value(s("SecGU_SecG_id")).toInt();
    if (grupo <= 0) return;
    const QString codigo = qryUsuarios->value(s("Codigo")).toString();
    db::Database& base = core::database();
    if (marcadoSeg(qryGruposUsuario->value(s("ParticipaRoleta")))) {
        const int outros = base.scalar(s("SELECT COUNT(*) FROM Rirod_SecUsers SU "
                                         "JOIN Rirod_Sistema S ON S.Codigo = SU.JS_Codigo "
                                         "JOIN Rirod_Advogado A ON A.Codigo = S.CPFCGC "
                                         "WHERE SU.SecGU_SecG_id = :g AND SU.JS_Codigo <> :u AND A.Status = 'Ativo'"),
                                       {{s("g"), grupo}, {s("u"), codigo}})
                               .toInt();
        if (outros == 0) {
            ui::information(s("Este grupo de segurança participa de roleta de prazos, portanto deve possuir pelo menos um "
                              "advogado ativo vinculado a ele. Esse é o único usuário com advogado ativo desse grupo, "
                              "portanto, não será permitido desvincula-lo."));
            return;
        }
    }
    db::Transaction t(base);
    core::GravaSeg(kAuditoria, s("RemGrupoSeg"), codigo, qryUsuarios->value(s("Ac_area")).toString(),
                   qryUsuarios->value(s("CPFCGC")).toString(), double(grupo));
    base.exec(s("DELETE FROM Rirod_SecUsers WHERE SecGU_SecG_id = :g AND JS_Codigo = :u"), {{s("g"), grupo}, {s("u"), codigo}});
    t.commit();
    carregaGrupos();
}

void TForm_seg::BtnAdicionaPerfilClick()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty() || qryUsuarios->isEditing()) return;
    const int usuario = qryUsuarios->value(s("id_usuario")).toInt();
    for (int linha : ui_common::linhasSelecionadas(gridPerfis))
        InsereUsuarioPerfilRegra(qryPerfis->valueAt(linha, s("id")).toInt(), usuario, QString());
    carregaPerfis();
}

void TForm_seg::BtnRemovePerfilClick()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty() || qryUsuarios->isEditing()) return;
    const int usuario = qryUsuarios->value(s("id_usuario")).toInt();
    for (int linha : ui_common::linhasSelecionadas(gridPerfisUsuario))
        ExcluiUsuarioPerfilRegra(qryPerfisUsuario->valueAt(linha, s("id_perfil_regra")).toInt(), usuario, QString());
    carregaPerfis();
}

// ---- Password policy ----

void TForm_seg::BtnGravarSenhaClick()
{
    db::RecordSet& p = *qrySenhaParametros;
    if (!p.isEditing()) return;
    if (!ui_common::VerificaCamposObrigatorios(this, &p, s("Configurações da Senha"))) return;
    QString excedente;
    for (const ContagemSenha& c : kContagens)
        if (p.value(s(c.coluna)).toInt() > 255) excedente = s(c.nomeAviso);
    if (!excedente.isEmpty()) {
        ui::warning(s("A quantidade ") + excedente + s(" não pode ser maior que 255. Verifique!"));
        return;
    }
    db::Database& base = core::database();
    db::Transaction t(base);
    core::GravaDataSet(p, kTabelaSenha);
    core::GravaSeg(kAuditoria, s("ConfigSenha"), s("Alteração"), QString(), QString());
    t.commit();
}

void TForm_seg::BtnCancelaSenhaClick()
{
    if (qrySenhaParametros->isEditing()) qrySenhaParametros->cancel();
}

// ---- Block, unblock and access history ----

void TForm_seg::BtnBloqueioClick()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEmpty() || qryUsuarios->isEditing()) return;
    const bool bloquear = m_acaoBloqueio == 1;
    if (bloquear) {
        if (!ui::confirm(s("Deseja realmente bloquear este usuário?\rEste procedimento irá zerar as permissões deste usuário.")))
            return;
    } else if (!ui::confirm(s("Deseja realmente desbloquear este usuário?"))) {
        return;
    }
    const int id = qryUsuarios->value(s("id_usuario")).toInt();
    const QString codigo = qryUsuarios->value(s("Codigo")).toString();
    const QString logado = core::session().userCode;
    db::Database& base = core::database();
    try {
        db::Transaction t(base);
        if (bloquear)
            base.exec(s("UPDATE Rirod_Sistema SET Status = 0, TentativasLogon = 0, Ac_area = '' WHERE id_usuario = :id"),
                      {{s("id"), id}});
        else
            base.exec(s("UPDATE Rirod_Sistema SET Status = 1, TentativasLogon = 0 WHERE id_usuario = :id"), {{s("id"), id}});
        const QString evento = bloquear ? s("Bloqueio manual de Usuário. Usuário bloqueado por: ") + logado
                                        : s("Desbloqueio de Usuário Manual. Usuário Desbloqueado pelo:") + logado;
        base.exec(s("INSERT INTO Rirod_SenhaAuditoria (IdUsuario, DtEvento, DescEvento, STE_Id) VALUES (:id, %1, :d, 5)")
                      .arg(base.dialect().now()),
                  {{s("id"), id}, {s("d"), evento.left(255)}});
        core::GravaSegNaConexao(base, logado, kAuditoria, bloquear ? s("Bloqueio") : s("Desbloq"), QString::number(id),
                                codigo, QString());
        t.commit();
    } catch (const std::exception&) {
        ui::information(bloquear ? s("Verifique! Não foi possível inativar/bloquear o usuário manualmente.")
                                 : s("Verifique, não foi possível desbloquear o usuário manualmente."));
        return;
    }
    abreListaUsuarios();
    qryUsuarios->locate(s("id_usuario"), id);
    aoMudarUsuario();
    m_acaoBloqueio = bloquear ? 0 : 1;
    BtnBloqueio->setText(bloquear ? s("Desbloquear") : s("Inativar/Bloquear"));
    BtnProcurarClick();
}

void TForm_seg::BtnProcurarClick()
{
    if (!abaHistoricoAtiva() || !qryUsuarios->isActive() || qryUsuarios->isEmpty()) return;
    if (!core::DataValida(edtInicio->text(), false, true) || !core::DataValida(edtFim->text(), false, true)) {
        ui::information(s("Verifique as datas informadas, não é possível procurar."));
        return;
    }
    const QDate inicio = QDate::fromString(edtInicio->text(), s("dd/MM/yyyy"));
    const QDate fim = QDate::fromString(edtFim->text(), s("dd/MM/yyyy"));
    qryHistorico->close();
    qryHistorico->setParam(s("id"), qryUsuarios->value(s("id_usuario")).toInt());
    qryHistorico->setParam(s("inicio"), QDateTime(inicio, QTime(0, 0)));
    // Up to the end of the end date: the day after, excluded.
    qryHistorico->setParam(s("fim"), QDateTime(fim.addDays(1), QTime(0, 0)));
    qryHistorico->open();
}

} // namespace lavrix::shell
