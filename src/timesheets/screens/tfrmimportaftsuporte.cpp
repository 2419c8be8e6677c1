#include "timesheets/screens/tfrmimportaftsuporte.h"

#include "timesheets/data/importacoesficha.h"
#include "timesheets/rules/importacaosuporte.h"

#include "core/datamodule/parametrossegredo.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include <algorithm>

namespace lavrix::timesheets {

namespace {

AberturaFonteSuporte& aberturaSuporte()
{
    static AberturaFonteSuporte a;
    return a;
}

// The settings of the connection: the server and database the stored login
// serves, the driver and its encryption.
ConfiguracaoSuporte configuracaoSuporte()
{
    core::TDatam_Ger& ger = core::datamGer();
    ConfiguracaoSuporte c;
    c.servidor = ger.LeParametroTexto(QStringLiteral("SuporteFT_Servidor"));
    c.banco = ger.LeParametroTexto(QStringLiteral("SuporteFT_Banco"));
    c.usuario = ger.LeParametroTexto(QStringLiteral("SuporteFT_Usuario"));
    c.senha = core::LeParametroSegredo(QStringLiteral("SenhaSuporteFT"));
    const QString driver = ger.LeParametroTexto(QStringLiteral("SuporteFT_Driver"));
    if (!driver.trimmed().isEmpty()) c.driver = driver.trimmed();
    c.criptografia = ger.LeParametroTexto(QStringLiteral("SuporteFT_Criptografia"));
    return c;
}

QPushButton* botaoSuporte(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(QStringLiteral("Importar FT do suporte Online"));
    return b;
}

} // namespace

void DefineAberturaFonteSuporte(AberturaFonteSuporte abertura) { aberturaSuporte() = std::move(abertura); }

TfrmImportaFTSuporte::TfrmImportaFTSuporte(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmImportaFTSuporte"));
    setWindowTitle(QStringLiteral("Importar FT do suporte Online"));
    resize(760, 360);
    auto* raiz = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    auto* campos = new QFormLayout;
    edtServidor = new QLineEdit(this);
    edtServidor->setObjectName(QStringLiteral("edtServidor"));
    edtBanco = new QLineEdit(this);
    edtBanco->setObjectName(QStringLiteral("edtBanco"));
    campos->addRow(QStringLiteral("Servidor"), edtServidor);
    campos->addRow(QStringLiteral("Banco"), edtBanco);
    esquerda->addLayout(campos);
    auto* btnConectar = botaoSuporte(this, "btnConectar", QStringLiteral("Conectar"));
    auto* btnImportar = botaoSuporte(this, "btnImportaSuporte", QStringLiteral("Importar &FT"));
    esquerda->addWidget(btnConectar);
    esquerda->addWidget(btnImportar);
    lblContagem = new QLabel(QStringLiteral("0"), this);
    lblContagem->setObjectName(QStringLiteral("lblContagem"));
    esquerda->addWidget(lblContagem);
    pbImportacao = new QProgressBar(this);
    pbImportacao->setObjectName(QStringLiteral("pbImportacao"));
    pbImportacao->setRange(0, 1); // the count sets the range at "Conectar"
    pbImportacao->setValue(0);
    esquerda->addWidget(pbImportacao);
    esquerda->addStretch();
    raiz->addLayout(esquerda);
    memLog = new QPlainTextEdit(this);
    memLog->setObjectName(QStringLiteral("memLog"));
    memLog->setReadOnly(true);
    raiz->addWidget(memLog, 1);
    edtServidor->setText(configuracaoSuporte().servidor);
    edtBanco->setText(configuracaoSuporte().banco);

    ui::conecta(btnConectar, &QPushButton::clicked, this, [this] { Conectar(); });
    ui::conecta(btnImportar, &QPushButton::clicked, this, [this] { ImportarFT(); });
}

TfrmImportaFTSuporte::~TfrmImportaFTSuporte() = default;

void TfrmImportaFTSuporte::registra(const QString& texto)
{
    memLog->appendPlainText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("- ") + texto);
}

void TfrmImportaFTSuporte::Conectar()
{
    const ConfiguracaoSuporte config = configuracaoSuporte();
    const QString servidor = edtServidor->text().trimmed();
    const QString banco = edtBanco->text().trimmed();
    QString usuario = config.usuario;
    QString senha = config.senha;
    // The stored login serves only its own server and database; another one
    // asks for the login of that connection (never stored).
    if (!LoginGuardadoServe(config, servidor, banco)) {
        const std::optional<QString> u = ui::prompts().input(QStringLiteral("Conexão com o suporte"), QStringLiteral("Usuário"), QString());
        if (!u) return;
        const std::optional<QString> s =
            ui::prompts().input(QStringLiteral("Conexão com o suporte"), QStringLiteral("Senha"), QString(), true);
        if (!s) return;
        usuario = *u;
        senha = *s;
    }
    m_fonte.reset();
    m_linhas.clear();
    m_consultaAberta = false;
    try {
        const AberturaFonteSuporte& abre = aberturaSuporte();
        m_fonte = abre ? abre(config, servidor, banco, usuario, senha) : AbreFonteSuporteOdbc(config, servidor, banco, usuario, senha);
    } catch (const ErroFonteSuporte&) {
        m_fonte.reset();
    }
    if (!m_fonte) {
        ui::information(QStringLiteral("Atenção! Os dados informados para conexão estão inválidos, verifique..."));
        return;
    }
    try {
        m_linhas = m_fonte->pendentes();
        m_consultaAberta = true;
        const int total = m_fonte->contaPendentes();
        lblContagem->setText(QString::number(total));
        pbImportacao->setRange(0, std::max(total, 1));
        pbImportacao->setValue(0);
    } catch (const ErroFonteSuporte&) {
        ui::information(QStringLiteral("Atenção! O banco de dados não está habilitado para esta conexão."));
    }
}

void TfrmImportaFTSuporte::ImportarFT()
{
    if (!ui::confirm(QStringLiteral("Deseja importar as FTs do suporte Online?"))) return;
    if (!m_fonte || !m_consultaAberta) {
        ui::information(QStringLiteral("Atenção! Não é possível importar, conexão não está ativa, verifique..."));
        return;
    }
    ContextoSuporte c;
    c.usuario = {core::session().userCode, core::session().lawyerCode};
    c.agora = QDateTime::currentDateTime();
    c.setorPadrao = SetorPadrao(core::database());
    c.registra = [this](const QString& t) { registra(t); };
    c.avanca = [this] { pbImportacao->setValue(pbImportacao->value() + 1); };
    const ResultadoSuporte r = ImportaSuporte(core::database(), m_linhas, c);
    if (r.interrompida && !r.recusa.isEmpty()) ui::error(r.recusa);
    // Only the entries imported are offered: a skipped or refused one stays
    // pending in the support desk.
    if (!r.migraveis.isEmpty()
        && ui::confirm(QStringLiteral("Deseja marcar todas os movimentos no suporte online como ja migrados? "
                                      "(atencao esta operacao e irreversivel!!!!)"))
        && ui::confirm(QStringLiteral("Realmente confirma?"))) {
        m_fonte->marcaMigrados(r.migraveis);
    }
    m_linhas = m_fonte->pendentes();
}

} // namespace lavrix::timesheets
