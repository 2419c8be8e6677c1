#include "workflow/screens/painelusuariosworkflow.h"

#include "core/routines/safesave.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "workflow/screens/formularioworkflow.h"
#include "workflow/screens/grupoopcoes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lavrix::workflow {

using db::RecordSet;
using namespace formulario;

PainelUsuariosWorkflow::PainelUsuariosWorkflow(RecordSet* padrao, RecordSet* usuarios, const Fontes& fontes, QWidget* parent)
    : QWidget(parent), qryPadrao(padrao), qryListarUsuarios(usuarios), m_usuarios(fontes.usuarios)
{
    setObjectName(QStringLiteral("tbsUsuarios"));
    qryListarUsuarios->onNewRecord = [this](RecordSet& ds) {
        ds.setValue(QStringLiteral("email_responsavel"), 0);
        ds.setValue(QStringLiteral("PWP_PW_ID"), pwIdAtual());
        ds.setValue(QStringLiteral("PWP_Tipo"), 0);
    };

    auto* g = new QGridLayout(this);
    ui_common::Grid* grdUsuarios = grade(this, "grdUsuarios", qryListarUsuarios,
                                         {{"PWP_Tipo_ext", "Tipo Ação", 90},
                                          {"NomeUsuario", "Usuário", 160},
                                          {"NomeGrupo", "Grupo de Usuários", 140},
                                          {"PWP_AvisoDias", "Qtde. Dias", 70},
                                          {"emails", "Emails", 160},
                                          {"TipoHora_ext", "Tipo Hora", 70},
                                          {"PWP_AvisoHoras", "Qtde. Horas", 70},
                                          {"GrupoAdv_ext", "Grupo de Advogados", 130},
                                          {"Setor_ext", "Setor Custo Adv.", 130}});
    g->addWidget(grdUsuarios, 0, 0, 1, 2);

    auto* ed = new QWidget(this);
    auto* f = new QGridLayout(ed);
    rgTipoUsuario = new GrupoOpcoes(QStringLiteral("rgPWP_Tipo"), QStringLiteral("Tipo Ação "),
                                    {{"rbAcesso", "Acesso"}, {"rbAviso", "Aviso"}, {"rbAvisoResp", "Aviso Resp."}, {"rbEnvioEmail", "Envio Email"}},
                                    {0, 1, 2, 3}, ed);
    rgTipoUsuario->liga(qryListarUsuarios, QStringLiteral("PWP_Tipo"));
    f->addWidget(rgTipoUsuario, 0, 0, 1, 3);
    // "Acesso" offers the users with an access area ("Todos" among them),
    // any other kind every user but "Todos"; only while dropped down.
    cbxUsuario = restrita(ed, "cbxPWP_Usuarios", qryListarUsuarios, QStringLiteral("PWP_Usuarios"), m_usuarios, QStringLiteral("Codigo"),
                          QStringLiteral("Nome"), [this](int linha) {
                              if (rgTipoUsuario->indice() == 0)
                                  return !m_usuarios->valueAt(linha, QStringLiteral("Ac_area")).toString().trimmed().isEmpty();
                              return m_usuarios->valueAt(linha, QStringLiteral("Codigo")).toString() != QLatin1String("Todos");
                          });
    const auto limpaUsu = [this](QWidget* pai, const char* nome, const QString& campo) {
        QPushButton* b = botao(pai, nome, QStringLiteral("Limpar"));
        ui::conecta(b, &QPushButton::clicked, this, [this, campo] {
            if (editavel(qryListarUsuarios)) qryListarUsuarios->setValue(campo, QVariant());
        });
        return b;
    };
    int r = 1;
    const auto item = [&](const QString& rotulo, QWidget* w, QWidget* b) {
        f->addWidget(new QLabel(rotulo, ed), r, 0);
        f->addWidget(w, r, 1);
        if (b) f->addWidget(b, r, 2);
        ++r;
    };
    item(QStringLiteral("Usuário "), cbxUsuario, limpaUsu(ed, "btnLimpaUsuario", QStringLiteral("PWP_Usuarios")));
    item(QStringLiteral("Grupo de Usuários"),
         consulta(ed, "cbxPWP_Grupo", qryListarUsuarios, QStringLiteral("PWP_Grupo"), fontes.gruposSeg, QStringLiteral("SecG_id"),
                  QStringLiteral("SecG_descricao")),
         limpaUsu(ed, "btnLimpaGrupo", QStringLiteral("PWP_Grupo")));
    item(QStringLiteral("Grupo de Advogados"),
         consulta(ed, "cbxGrupoAdv", qryListarUsuarios, QStringLiteral("GrupoAdv"), fontes.gruposAdv, QStringLiteral("Codigo"),
                  QStringLiteral("Descricao")),
         limpaUsu(ed, "btnLimpaGrupoAdv", QStringLiteral("GrupoAdv")));
    item(QStringLiteral("Setor de custo dos advogados"),
         consulta(ed, "cbxSetor", qryListarUsuarios, QStringLiteral("Setor"), fontes.setores, QStringLiteral("Codigo"), QStringLiteral("Descricao")),
         limpaUsu(ed, "btnLimpaSetorAdv", QStringLiteral("Setor")));

    pnlAviso = new QWidget(ed);
    pnlAviso->setObjectName(QStringLiteral("pnlAviso"));
    auto* la = new QGridLayout(pnlAviso);
    la->setContentsMargins(0, 0, 0, 0);
    QLineEdit* diasAviso = edita(pnlAviso, "edtPWP_AvisoDias", qryListarUsuarios, QStringLiteral("PWP_AvisoDias"));
    la->addWidget(new QLabel(QStringLiteral("Aviso(Dias):"), pnlAviso), 0, 0);
    la->addWidget(diasAviso, 0, 1);
    // While dropped down: active codes that are not for folders only.
    RecordSet* codMov = fontes.codMov;
    la->addWidget(restrita(pnlAviso, "cbxPWP_TipoMov", qryListarUsuarios, QStringLiteral("PWP_TipoMov"), codMov, QStringLiteral("Codigo"),
                           QStringLiteral("Descricao"),
                           [codMov](int linha) {
                               return textoValor(codMov, linha, "Status", {QStringLiteral("Ativo"), QStringLiteral("A")})
                                      && codMov->valueAt(linha, QStringLiteral("SomentePastas")).toInt() == 0;
                           }),
                  0, 2);
    la->addWidget(new QLabel(QStringLiteral("Aviso Horas:"), pnlAviso), 1, 0);
    la->addWidget(edita(pnlAviso, "edtPWP_AvisoHoras", qryListarUsuarios, QStringLiteral("PWP_AvisoHoras")), 1, 1);
    auto* tipoHora = new GrupoOpcoes(QStringLiteral("rgPWP_TipoHora"), QStringLiteral("Tipo de Horas"),
                                     {{"rbAvisoCorridas", "Corridas"}, {"rbAvisoUteis", "Úteis"}}, {0, 1}, pnlAviso);
    tipoHora->liga(qryListarUsuarios, QStringLiteral("PWP_TipoHora"));
    la->addWidget(tipoHora, 1, 2);
    la->addWidget(marca(pnlAviso, "chkAdvogadoSocio", QStringLiteral("Advogado sócio"), qryListarUsuarios, QStringLiteral("AdvogadoSocio")), 2, 0);
    la->addWidget(marca(pnlAviso, "chkEscritorioCorresp", QStringLiteral("Escritório correspondente"), qryListarUsuarios,
                        QStringLiteral("EscritorioCorresp")),
                  2, 1);
    la->addWidget(marca(pnlAviso, "chkUsuarioEntradaWorkflow", QStringLiteral("Usuário de entrada do workflow"), qryListarUsuarios,
                        QStringLiteral("UsuarioEntradaWorkflow")),
                  2, 2);
    f->addWidget(pnlAviso, r++, 0, 1, 3);
    // Days or hours: the last one given stays.
    ui::conecta(diasAviso, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!editavel(qryListarUsuarios) || t.trimmed().isEmpty()) return;
        qryListarUsuarios->setValue(QStringLiteral("PWP_TipoHora"), QVariant());
        qryListarUsuarios->setValue(QStringLiteral("PWP_AvisoHoras"), QVariant());
    });
    ui::conecta(tipoHora, &GrupoOpcoes::escolhido, this, [this] {
        if (editavel(qryListarUsuarios)) qryListarUsuarios->setValue(QStringLiteral("PWP_AvisoDias"), QVariant());
    });

    pnlEmail = new QWidget(ed);
    pnlEmail->setObjectName(QStringLiteral("pnlEmail"));
    auto* le = new QGridLayout(pnlEmail);
    le->setContentsMargins(0, 0, 0, 0);
    le->addWidget(new QLabel(QStringLiteral("Emails Específicos (separar emails por ponto e vírgula(;) )"), pnlEmail), 0, 0);
    le->addWidget(edita(pnlEmail, "edtEmails", qryListarUsuarios, QStringLiteral("emails")), 1, 0);
    le->addWidget(marca(pnlEmail, "chkEmail_Responsavel", QStringLiteral("Email Responsável"), qryListarUsuarios,
                        QStringLiteral("email_responsavel")),
                  1, 1);
    f->addWidget(pnlEmail, r++, 0, 1, 3);
    pnlObs = new QWidget(ed);
    pnlObs->setObjectName(QStringLiteral("pnlObs"));
    auto* lo = new QVBoxLayout(pnlObs);
    lo->setContentsMargins(0, 0, 0, 0);
    lo->addWidget(new QLabel(QStringLiteral("Observação"), pnlObs));
    auto* obs = new QPlainTextEdit(pnlObs);
    obs->setObjectName(QStringLiteral("memObs"));
    obs->setMaximumHeight(60);
    db::bindMemo(obs, qryListarUsuarios, QStringLiteral("Obs"));
    lo->addWidget(obs);
    f->addWidget(pnlObs, r++, 0, 1, 3);
    g->addWidget(rolavel(ed), 1, 0);

    auto* bts = new QWidget(this);
    bts->setMaximumWidth(140);
    auto* lb = new QVBoxLayout(bts);
    QPushButton* inserir = botao(bts, "btnInserirUsuario", QStringLiteral("Inserir"));
    QPushButton* editar = botao(bts, "btnEditarUsuario", QStringLiteral("&Editar"));
    QPushButton* gravar = botao(bts, "btnGravarUsuario", QStringLiteral("Gravar"));
    QPushButton* cancelar = botao(bts, "btnCancelarUsuario", QStringLiteral("Cancelar"));
    QPushButton* apagar = botao(bts, "btnApagarUsuario", QStringLiteral("Apagar"));
    for (QPushButton* b : {inserir, editar, gravar, cancelar, apagar}) lb->addWidget(b);
    lb->addStretch();
    g->addWidget(bts, 1, 1);
    g->setRowStretch(0, 1);
    ui::conecta(inserir, &QPushButton::clicked, this, [this] {
        if (qryListarUsuarios->isActive() && pwIdAtual() > 0) qryListarUsuarios->append();
    });
    ui::conecta(editar, &QPushButton::clicked, this, [this] {
        if (qryListarUsuarios->isActive() && !qryListarUsuarios->isEmpty()) qryListarUsuarios->edit();
    });
    ui::conecta(gravar, &QPushButton::clicked, this, [this] { btnGravarUsuarioClick(); });
    ui::conecta(cancelar, &QPushButton::clicked, this, [this] {
        try {
            qryListarUsuarios->cancel();
        } catch (const std::exception&) {
        }
    });
    ui::conecta(apagar, &QPushButton::clicked, this, [this] {
        if (!qryListarUsuarios->isActive() || qryListarUsuarios->isEmpty()) return;
        if (!ui::confirm(QStringLiteral("Deseja realmente excluir o usuário ?"), kAtencao, ui::PromptKind::Warning)) return;
        core::ApagaDataSet(*qryListarUsuarios, false);
        qryListarUsuarios->close();
        qryListarUsuarios->open();
    });
    ligaBotoes(this, qryListarUsuarios, {inserir, editar, apagar}, {gravar, cancelar}, [this] { ajusta(); });
    connect(qryListarUsuarios, &RecordSet::currentChanged, this, [this] { ajusta(); });
    ui::conecta(rgTipoUsuario, &GrupoOpcoes::escolhido, this, [this](int i) {
        // "Aviso" offers no "Todos os usuários".
        if (i == 1 && editavel(qryListarUsuarios)
            && qryListarUsuarios->value(QStringLiteral("PWP_Usuarios")).toString().toUpper() == QLatin1String("TODOS"))
            qryListarUsuarios->setValue(QStringLiteral("PWP_Usuarios"), QVariant());
        ajusta();
    });
}

int PainelUsuariosWorkflow::pwIdAtual() const
{
    if (!qryPadrao->isActive() || qryPadrao->isEmpty()) return 0;
    return qryPadrao->value(QStringLiteral("PW_ID")).toInt();
}

void PainelUsuariosWorkflow::ajusta()
{
    const int tipo = rgTipoUsuario->indice();
    const bool pessoa = tipo == 0 || tipo == 1;
    for (const char* n : {"cbxPWP_Usuarios", "btnLimpaUsuario", "cbxPWP_Grupo", "btnLimpaGrupo", "cbxGrupoAdv", "btnLimpaGrupoAdv",
                          "cbxSetor", "btnLimpaSetorAdv"})
        if (QWidget* w = findChild<QWidget*>(QLatin1String(n))) w->setEnabled(pessoa && qryListarUsuarios->isEditing());
    pnlAviso->setVisible(tipo == 1 || tipo == 2);
    pnlEmail->setVisible(tipo == 3);
    pnlObs->setVisible(tipo == 1);
}

void PainelUsuariosWorkflow::btnGravarUsuarioClick()
{
    RecordSet& ds = *qryListarUsuarios;
    if (!ds.isEditing()) return;
    const bool usuario = !ds.value(QStringLiteral("PWP_Usuarios")).toString().trimmed().isEmpty();
    const bool grupo = !ds.fieldByName(QStringLiteral("PWP_Grupo")).isNull() && ds.value(QStringLiteral("PWP_Grupo")).toString() != QString();
    if (usuario && grupo) {
        ui::warning(QStringLiteral("Favor selecionar o usuário ou o grupo de usuário !"));
        return;
    }
    const int tipo = ds.value(QStringLiteral("PWP_Tipo")).toInt();
    if (tipo == 2 || tipo == 3) {
        ds.setValue(QStringLiteral("PWP_Usuarios"), QVariant());
        ds.setValue(QStringLiteral("PWP_Grupo"), QVariant());
    }
    ds.setValue(QStringLiteral("PWP_PW_ID"), pwIdAtual());
    core::DefineChaveGravacao(ds, QStringLiteral("PWP_ID"));
    core::GravaDataSet(ds, QStringLiteral("Rirod_Pastas_workflow_Perm"), true);
}

} // namespace lavrix::workflow
