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
#include "shell/security/users/data/usuariosdados.h"
#include "shell/security/users/loginsservidor.h"
#include "shell/security/users/panels/paineldireitosusuario.h"
#include "shell/security/users/panels/painelgruposseg.h"
#include "shell/security/users/panels/painelhistoricoseg.h"
#include "shell/security/users/panels/painelperfisseg.h"
#include "shell/security/users/panels/painelsenhasseg.h"
#include "shell/security/users/panels/painelusuarioseg.h"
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

bool marcadoSeg(const QVariant& v) { return !v.isNull() && v.toInt() != 0; }

QString textoErro(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::DbError*>(&e)) return d->text();
    return ui::exceptionText(e);
}

} // namespace

TForm_seg::TForm_seg(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Form_seg"));
    setWindowTitle(s("Arquivo de Usuários e Acessos"));
    resize(1060, 680);

    m_modoServidor = serverLoginMode();
    const ConsultasUsuarios c = CriaConsultasUsuarios(this);
    qryUsuarios = c.usuarios;
    qryUnidades = c.unidades;
    qryGrupos = c.grupos;
    qryGruposUsuario = c.gruposUsuario;
    qryPerfis = c.perfis;
    qryPerfisUsuario = c.perfisUsuario;
    qrySenhaParametros = c.senhaParametros;
    qryHistorico = c.historico;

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
    tabUsuario = new PainelUsuarioSeg(qryUsuarios, qryUnidades);
    PageControl1->addTab(tabUsuario, s("Usuário"));
    tabGrupos = new PainelGruposSeg(qryUsuarios, qryGrupos, qryGruposUsuario);
    PageControl1->addTab(tabGrupos, s("Grupos de Segurança"));
    tabPerfis = new PainelPerfisSeg(qryUsuarios, qryPerfis, qryPerfisUsuario);
    PageControl1->addTab(tabPerfis, s("Perfil - Regras"));
    PageControl1->addTab(new PainelSenhasSeg(qrySenhaParametros), s("&Configurações de Senhas"));
    tabHistorico = new PainelHistoricoSeg(qryUsuarios, qryHistorico, [this] { return abaHistoricoAtiva(); });
    PageControl1->addTab(tabHistorico, s("Desbloqueio\\ Histórico Acesso"));
    ligaAbaUsuario();
    connect(tabHistorico, &PainelHistoricoSeg::usuarioAlterado, this, [this](int id) {
        abreListaUsuarios();
        qryUsuarios->locate(s("id_usuario"), id);
        aoMudarUsuario();
    });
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
    tabUsuario->edtCliente->installEventFilter(this);
    tabUsuario->edtCPFCGC->installEventFilter(this);

    tabHistorico->datasDeHoje();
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

// The user tab's buttons and the rights box's changes.
void TForm_seg::ligaAbaUsuario()
{
    PainelUsuarioSeg* u = tabUsuario;
    ui::conecta(u->BtnTrocarSenha, &QPushButton::clicked, this, [this] { BtnTrocarSenhaClick(); });
    ui::conecta(u->BtnPesquisarClientes, &QPushButton::clicked, this, [this] { BtnPesquisarClientesClick(); });
    ui::conecta(u->BtnLimparUnidade, &QPushButton::clicked, this, [this] { BtnLimparUnidadeClick(); });
    ui::conecta(u->BtnArqResumo, &QPushButton::clicked, this, [this] { BtnArqResumoClick(); });
    connect(u->direitos, &PainelDireitosUsuario::alterado, this, [this] { iniciaEdicao(); });
    ui::conecta(u->direitos->BtnA, &QPushButton::clicked, this, [this] { BtnAClick(); });
    ui::conecta(u->direitos->BtnGrava, &QPushButton::clicked, this, [this] { BtnGravaClick(); });
}

void TForm_seg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado) return;
    m_mostrado = true;
    abreUnidades();
    db::Database& base = core::database();
    tabUsuario->edtBanco->setText(base.target().toString());
    tabUsuario->direitos->setPodeAdministrar(core::VerificaAcesso(QString::fromLatin1(core::access::Diretoria), false));
    ui_common::Grid* gridPerfis = tabPerfis->gridPerfis;
    ui_common::Grid* gridPerfisUsuario = tabPerfis->gridPerfisUsuario;
    for (ui_common::Grid* g : {DBGrid1, gridPerfis, gridPerfisUsuario, tabHistorico->gridHistorico}) {
        ui_common::ConfiguraGrid(g);
        ui_common::RestauraLayoutGrid(this, g);
    }
    gridPerfis->setMultiSelect(true);
    gridPerfisUsuario->setMultiSelect(true);
    tabUsuario->BtnTrocarSenha->setVisible(!m_modoServidor);
    const bool perfis = core::datamGer().isOpen() && core::datamGer().LeParametroLogico(s("HabilitaPerfilRegraCliente"));
    PageControl1->setTabVisible(PageControl1->indexOf(tabPerfis), perfis);
    ui_common::ConfiguraComponentes(this);
    PageControl1->setCurrentIndex(0);
    tabHistorico->datasDeHoje();
    aoMudarUsuario();
}

bool TForm_seg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == tabUsuario->edtCliente || watched == tabUsuario->edtCPFCGC)) {
        // A message box or popup taking the focus is no leaving.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) {
            ui::executa(this, [this, watched] {
                if (watched == tabUsuario->edtCliente)
                    saiCliente();
                else
                    saiCodigoAdvCli();
            });
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TForm_seg::podeAdministrar() const { return tabUsuario->direitos->podeAdministrar(); }

bool TForm_seg::abaHistoricoAtiva() const { return PageControl1->currentIndex() == 4; }

void TForm_seg::abreUnidades()
{
    AbreUnidadesUsuario(*qryUnidades,
                        qryUsuarios->isActive() && !qryUsuarios->isEmpty() ? qryUsuarios->value(s("Unidade")) : QVariant());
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
    tabUsuario->edtCodigo->setReadOnly(qryUsuarios->state() != DataSetState::Insert);
    const bool navegando = aberto && !editando;
    PageControl1->setTabEnabled(1, navegando);
    tabGrupos->segueEdicao(navegando);
    ajustaSenha();
}

void TForm_seg::ajustaSenha()
{
    // Server-login mode: always editable; application login: only for a new user.
    const bool editavel = m_modoServidor || qryUsuarios->state() == DataSetState::Insert;
    tabUsuario->edtSenha->setReadOnly(!editavel);
    ui_common::pintaControle(tabUsuario->edtSenha, editavel ? QColor(Qt::white) : QColor(0xE3, 0xE3, 0xE3));
}

void TForm_seg::aoMudarUsuario()
{
    ajustaEstado();
    if (!qryUsuarios->isActive()) return;
    if (!qryUsuarios->isEditing()) {
        mostraDireitos(qryUsuarios->isEmpty() ? QString() : qryUsuarios->value(s("Ac_area")).toString());
        tabUsuario->edtSenha->clear();
        tabUsuario->edtConfirmaSenha->clear();
        if (m_mostrado) abreUnidades();
    }
    tabGrupos->carrega();
    tabPerfis->carrega();
    tabHistorico->mostraStatus();
    if (abaHistoricoAtiva()) tabHistorico->BtnProcurarClick();
}

void TForm_seg::aoMudarAba(int aba)
{
    if (aba == 3 && !qrySenhaParametros->isActive()) qrySenhaParametros->open();
    if (aba == 4) {
        tabHistorico->ajustaBotaoBloqueio();
        tabHistorico->BtnProcurarClick();
    }
}

void TForm_seg::mostraDireitos(const QString& acArea) { tabUsuario->direitos->mostraDireitos(acArea); }

DireitosUsuario TForm_seg::direitosTela() const { return tabUsuario->direitos->direitosTela(); }

void TForm_seg::BtnAClick()
{
    if (!qryUsuarios->isActive() || qryUsuarios->isEditing() || qryUsuarios->isEmpty()) return;
    mostraDireitos(qryUsuarios->value(s("Ac_area")).toString());
    tabUsuario->direitos->focaAreaR();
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
    tabUsuario->edtSenha->clear();
    tabUsuario->edtConfirmaSenha->clear();
    ajustaEstado();
    tabUsuario->edtCodigo->setFocus();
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
        QLineEdit* edtCodigo = tabUsuario->edtCodigo;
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
        tabUsuario->edtDiasSemFT->setFocus();
        return false;
    }
    const QString advCli = u.value(s("CPFCGC")).toString().trimmed();
    if (advCli.isEmpty()) {
        ui::warning(s("Preenchimento do Código do Advogado/Cliente é obrigatório."));
        return false;
    }
    if (!AdvogadoOuClienteAtivo(base, advCli)) {
        ui::warning(s("O código de Advogado/Cliente informado não foi localizado ou está inativo."));
        return false;
    }

    const QString senha = tabUsuario->edtSenha->text();
    const QString confirma = tabUsuario->edtConfirmaSenha->text();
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
    const QString senha = tabUsuario->edtSenha->text();
    const QString confirma = tabUsuario->edtConfirmaSenha->text();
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
        if (!novo) LimpaSenhaGravada(base, codigo);
        tabUsuario->edtConfirmaSenha->clear();
    } else if (trocaSenha) {
        if (!AtualizaSenhaUsuario(base, codigo, confirma)) {
            ui::error(s("Não foi possível gravar a senha. Verifique as permissões no banco de dados."));
            throw ui::Abort();
        }
        tabUsuario->edtConfirmaSenha->clear();
    }

    core::GravaDataSet(u, kTabelaUsuarios);
    const QString advCli = u.value(s("CPFCGC")).toString();
    const QString salvo = u.value(s("Ac_area")).toString();
    if (novo) core::GravaSeg(kAuditoriaUsuarios, s("Inserir"), m_acessoAnterior, salvo, advCli);
    core::GravaSeg(kAuditoriaUsuarios, s("Alterar"), m_acessoAnterior, salvo, advCli);
    t.commit();

    if (novo && !m_modoServidor && !AtualizaSenhaUsuario(base, codigo, confirma))
        ui::error(s("Não foi possível gravar a senha. Verifique as permissões no banco de dados."));
    tabUsuario->edtSenha->clear();
    tabUsuario->edtConfirmaSenha->clear();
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
            core::GravaSeg(kAuditoriaUsuarios, s("ApagarBD"), codigo, advCli, QString());
        }
        core::GravaSeg(kAuditoriaUsuarios, s("Apagar"), codigo, advCli, QString());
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
    // The folder summary prints the user's report layout (a ".lvrel" file
    // saved from the report generator's layout window).
    const QString arquivo = ui::prompts().openFile(s("Arquivo Resumo de Pastas"), QDir::homePath(), s("Modelos de relatório (*.lvrel)"));
    if (arquivo.isEmpty()) return;
    iniciaEdicao();
    qryUsuarios->setValue(s("ArqResumo"), QDir::toNativeSeparators(arquivo));
}

bool TForm_seg::saiCliente()
{
    if (!qryUsuarios->isEditing()) return true;
    QLineEdit* edtCliente = tabUsuario->edtCliente;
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
    QLineEdit* edtCPFCGC = tabUsuario->edtCPFCGC;
    const QString codigo = edtCPFCGC->text().trimmed();
    if (codigo.isEmpty() || AdvogadoOuClienteAtivo(core::database(), codigo)) return true;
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

} // namespace lavrix::shell
