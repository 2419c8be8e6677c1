/*
 * Shows the dialogs that surround a login and works out the name a user is greeted by. The terms
 * dialog cannot be dismissed until it is answered or marked read-only: both ways of closing it
 * consult the same two flags, which the button handlers set before they end the dialog. The about
 * box is filled once, at construction, from the installation profile and the opened system data.
 * The greeting reads the user's lawyer from the database, shapes the name without the database,
 * and keeps a marker in the local settings so that the birthday window is not repeated on the same
 * day.
 */
#include "shell/login/greeting.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/files/profilefile.h"
#include "core/routines/installation.h"
#include "core/routines/localfiles.h"
#include "core/routines/localsettings.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/login/programinfo.h"
#include "shell/main/instalacao.h"
#include "ui_common/regrastela.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVBoxLayout>

namespace lavrix::shell {

TFrm_Contrato_Uso_Sistema::TFrm_Contrato_Uso_Sistema(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Contrato_Uso_Sistema"));
    setWindowTitle(QStringLiteral("Contrato"));
    auto* layout = new QVBoxLayout(this);
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("RichEditContrato"));
    m_text->setReadOnly(true);
    m_text->setPlainText(termsText(perfilAtual().RazaoSocial));
    layout->addWidget(m_text);
    auto* panel = new QHBoxLayout;
    m_accept = new QPushButton(QStringLiteral("Aceitar"), this);
    m_accept->setObjectName(QStringLiteral("Btn_Aceitar"));
    m_refuse = new QPushButton(QStringLiteral("Recusar"), this);
    m_refuse->setObjectName(QStringLiteral("Btn_Recusar"));
    panel->addStretch();
    panel->addWidget(m_accept);
    panel->addWidget(m_refuse);
    layout->addLayout(panel);
    resize(640, 480);
    ui::conecta(m_accept, &QPushButton::clicked, this, [this] { Btn_AceitarClick(); });
    ui::conecta(m_refuse, &QPushButton::clicked, this, [this] { Btn_RecusarClick(); });
    ui_common::AplicaRegrasTela(this);
}

// A file that is absent, cannot be opened or is empty leaves the text empty, and the built-in
// terms take over. The placeholder is replaced after that choice, so an installation's own file
// may use {{CLIENTE}} too, as often as it likes.
QString TFrm_Contrato_Uso_Sistema::termsText(const QString& legalName)
{
    QString text;
    QFile f(core::LocalFiles::readPath(QStringLiteral("ContratoUso.txt")));
    if (f.open(QIODevice::ReadOnly)) text = QString::fromUtf8(f.readAll());
    if (text.isEmpty()) {
        text = QStringLiteral(
            "CONTRATO DE USO DO SISTEMA LAVRIX\n\n"
            "Este contrato é celebrado entre o fornecedor do sistema Lavrix e {{CLIENTE}}, doravante denominado "
            "CLIENTE, e rege o uso do sistema pelos usuários por ele cadastrados.\n\n"
            "1. O usuário é responsável pela guarda de sua senha, que é pessoal e intransferível.\n"
            "2. As informações registradas no sistema pertencem ao CLIENTE e devem ser tratadas com sigilo, "
            "observados o sigilo profissional e a legislação de proteção de dados pessoais.\n"
            "3. O acesso às funções do sistema obedece aos níveis de segurança atribuídos pelo administrador do "
            "CLIENTE, e as operações realizadas ficam registradas em auditoria.\n"
            "4. É vedado o uso do sistema para fins alheios às atividades do CLIENTE.\n\n"
            "Ao clicar em \"Aceitar\", o usuário declara ter lido e concordado com estes termos.");
    }
    // A firm without its legal name in the profile (a fresh installation)
    // reads a neutral text instead of a blank.
    const QString nome = legalName.simplified();
    return text.replace(QStringLiteral("{{CLIENTE}}"), nome.isEmpty() ? QStringLiteral("o escritório contratante") : nome);
}

// Disabling both buttons leaves only the window's own ways of closing, and it is the flag that
// lets closeEvent and reject pass. Without it a read-only viewer could not be closed.
void TFrm_Contrato_Uso_Sistema::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_accept->setEnabled(!readOnly);
    m_refuse->setEnabled(!readOnly);
}

void TFrm_Contrato_Uso_Sistema::Btn_AceitarClick()
{
    db::Database& db = core::database();
    // The time is an SQL expression of the database's dialect, so it is placed in the statement's
    // text, while the user code is bound as a value. The update comes before the flag: if it
    // throws, the terms stay unaccepted and the dialog stays open.
    db.exec(QStringLiteral("UPDATE Rirod_Sistema SET Aviso_Contrato = 1, Aviso_Contrato_Hora = %1 WHERE Codigo = :u")
                .arg(db.dialect().now()),
            {{QStringLiteral("u"), core::session().userCode}});
    m_accepted = true;
    accept();
}

void TFrm_Contrato_Uso_Sistema::Btn_RecusarClick()
{
    // No is the default answer, and anything but Yes returns to the open dialog with nothing
    // changed.
    if (ui::prompts().ask(ui::PromptKind::Warning, QStringLiteral("Contrato"),
                          QStringLiteral("Deseja realmente recusar o contrato ?"), ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        return;
    m_readOnly = true; // lets the dialog close
    done(QDialog::Rejected);
    // The dialog has just been ended, so the active window can now be the one behind it; that
    // window is closed before the event loop is told to stop with code 0.
    if (QWidget* w = QApplication::activeWindow(); w && w != this) w->close();
    QApplication::exit(0);
}

void TFrm_Contrato_Uso_Sistema::closeEvent(QCloseEvent* e)
{
    // Ignoring the event keeps the dialog on screen while the terms are unanswered. Once a flag is
    // set, the base class handles the close and may call reject, which tests the same condition
    // and therefore lets it through.
    if (!m_accepted && !m_readOnly) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// The Esc key arrives here and not at closeEvent, so the same guard is needed in both places.
void TFrm_Contrato_Uso_Sistema::reject()
{
    if (!m_accepted && !m_readOnly) return;
    QDialog::reject();
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Sobre"));
    const PerfilInstalacao p = perfilAtual();
    QString dbVersion;
    // The database version is read only while the system data is open; otherwise its label stays
    // blank and the box can still be shown.
    if (core::datamGer().sistemaAberto()) dbVersion = core::datamGer().sistemaTexto(QStringLiteral("Dbversion"));
    auto* layout = new QVBoxLayout(this);
    auto label = [&](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        layout->addWidget(l);
    };
    label("ProductName", productName());
    label("Version", programVersion());
    label("DBVersion", dbVersion);
    label("Razao", p.RazaoSocial);
    label("Endereco", p.Endereco);
    label("CidadeUF", (p.Cidade + QLatin1Char(' ') + p.UF).trimmed());
    // Punctuation is stripped first so that a number stored with or without it looks the same.
    // With 14 digits, "12345678000190" is cut into 2, 3, 3, 4 and 2 and shown as
    // "12.345.678/0001-90"; any other length is shown just as it is stored.
    const QString digits = QString(p.CNPJ).remove(QRegularExpression(QStringLiteral("\\D")));
    label("CNPJ", digits.size() == 14 ? QStringLiteral("%1.%2.%3/%4-%5")
                                            .arg(digits.mid(0, 2), digits.mid(2, 3), digits.mid(5, 3), digits.mid(8, 4),
                                                 digits.mid(12, 2))
                                      : p.CNPJ);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    layout->addWidget(ok, 0, Qt::AlignCenter);
    ui::conecta(ok, &QPushButton::clicked, this, [this] { accept(); });
    ui_common::AplicaRegrasTela(this);
}

// Collapsing the spaces first means the split yields no empty words. " Ana  Maria de Souza "
// becomes "ANA SOUZA", the single word "Ana" stays "ANA", and a blank name gives the user code in
// capitals.
QString displayNameOf(const QString& lawyerName, const QString& userCode)
{
    const QString name = lawyerName.simplified();
    if (name.isEmpty()) return userCode.trimmed().toUpper();
    const QStringList words = name.split(QLatin1Char(' '));
    const QString display = words.size() == 1 ? words.first() : words.first() + QLatin1Char(' ') + words.last();
    return display.trimmed().toUpper();
}

QString NomeUsuarioExibicao(const QString& userCode)
{
    db::Database& db = core::database();
    // The outer join keeps the row of a user who has no lawyer record. The name is then empty and
    // the date invalid, so the user code is returned and the birthday part is skipped.
    db::Query q = db.query(QStringLiteral("SELECT s.Nome, a.Nome AS NomeAdv, a.Dt_Nasc FROM Rirod_Sistema s "
                                          "LEFT OUTER JOIN Rirod_Advogado a ON a.Codigo = s.CPFCGC WHERE s.Codigo = :u"),
                           {{QStringLiteral("u"), userCode}});
    q.exec();
    QString lawyerName;
    QDate birth;
    if (q.next()) {
        lawyerName = q.text(QStringLiteral("NomeAdv"));
        birth = q.date(QStringLiteral("Dt_Nasc"));
    }
    const QString display = displayNameOf(lawyerName, userCode);
    if (birth.isValid()) {
        const QString key = QStringLiteral("Aniversario") + userCode;
        const QString birthDay = birth.toString(QStringLiteral("ddMM"));
        // The marker holds the day and month last greeted. For a birth date of 5 March, the first
        // login on that day finds no "0503", shows the window and stores it; a second login that
        // day finds it and stays quiet. A login on another day blanks the marker, which makes the
        // next birthday count as new.
        if (birthDay != QDate::currentDate().toString(QStringLiteral("ddMM"))) {
            core::GravaConfigLocal(QStringLiteral("Mensagem"), key, QString());
        } else if (core::LeConfigLocal(QStringLiteral("Mensagem"), key) != birthDay) {
            QDialog birthday;
            birthday.setObjectName(QStringLiteral("Frm_Aniversario"));
            birthday.setWindowTitle(QStringLiteral("Olá ") + display + QStringLiteral("!!!"));
            auto* layout = new QVBoxLayout(&birthday);
            layout->addWidget(new QLabel(QStringLiteral("Feliz aniversário!"), &birthday));
            auto* close = new QPushButton(QStringLiteral("Fechar"), &birthday);
            close->setObjectName(QStringLiteral("Btn_fechar"));
            layout->addWidget(close);
            ui::conecta(close, &QPushButton::clicked, &birthday, [&birthday] { birthday.accept(); });
            // This blocks until the window is closed, so the marker is written only after the
            // greeting has been on screen.
            birthday.exec();
            core::GravaConfigLocal(QStringLiteral("Mensagem"), key, birthDay);
        }
    }
    return display;
}

} // namespace lavrix::shell
