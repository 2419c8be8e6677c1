/*
 * Creates windows by name through the screen registry and drives them through the abstract
 * interfaces, so their concrete classes are not needed here. The document store is a single kept
 * window reused by AbreGED, AbreGEDPeca and CopiaLinkGED, so each opening first resets the modes
 * an earlier one may have left. Timer windows go into a shared list that Insere_abreProjetoFT
 * empties and refills, while the slip and security windows are made anew for each call and run
 * modally. The court consultation builds an address from database settings and hands it to
 * ExecutaArquivo, which turns a failed opening into a warning.
 */
#include "ui_common/janelascompartilhadas.h"

#include "core/audit/audit.h"
#include "core/routines/safesave.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/shellopen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QTabWidget>
#include <QStringList>
#include <QUrl>
#include <utility>

namespace lavrix::ui_common {

namespace {
using ::lavrix::text::s;

// ---- document store ----

QPointer<QWidget>& ged()
{
    // The QPointer becomes null by itself when the window is destroyed, so the next telaGed call
    // creates a new one instead of using a dangling pointer.
    static QPointer<QWidget> w;
    return w;
}

// The kept window, created on first use; nullptr (after the message) when
// it is not available.
TelaGed* telaGed()
{
    if (!ged()) {
        TelaGed* tela = nullptr;
        ged() = createScreenWith(s("TFrm_gedmain"), nullptr, tela);
    }
    // TelaGed is not a QWidget, so the interface is reached by a cross cast. The result is also
    // nullptr when no window was created.
    return dynamic_cast<TelaGed*>(ged().data());
}

// The caption must match exactly, the "&" of the shortcut included, and the search goes through
// all nested children. A list is returned because several buttons may share a caption.
QList<QAbstractButton*> botoes(QWidget* janela, const QString& legenda)
{
    QList<QAbstractButton*> achados;
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        if (b->text() == legenda) achados << b;
    return achados;
}

// Works by the captions the controls have at the moment of the call, so buttons renamed for
// another mode must have their usual text back first.
void travaGed(QWidget* janela)
{
    static const char* const desabilitados[] = {
        "&OK",       "&Cancela", "&Gravar",   "&Inserir",  "&Editar",     "&Apagar",         "G&ravar e Check-in", "Abre",
        "Inserir Arquivos", "Check-in", "Check-out", "Cancela", "Criar Doc.", "Copiar Arquivo", "Grava Título .doc"};
    for (const char* legenda : desabilitados)
        for (QAbstractButton* b : botoes(janela, s(legenda))) b->setEnabled(false);
    for (QAbstractButton* b : botoes(janela, s("Enviar e-mail"))) b->setVisible(true);
    static const char* const ocultas[] = {"Pesquisa", "Configurações", "Classificação (Meta Dados)", "Envio",
                                          "Conteúdo (Arquivos do Word)"};
    // A hidden tab keeps its index, so hiding tabs inside the loop does not shift the ones still
    // to be checked.
    for (QTabWidget* abas : janela->findChildren<QTabWidget*>())
        for (int i = 0; i < abas->count(); ++i)
            for (const char* legenda : ocultas)
                if (abas->tabText(i) == s(legenda)) abas->setTabVisible(i, false);
}

// On a window that is already visible show() changes nothing; raising and activating bring it in
// front of the others.
void mostra(QWidget* janela)
{
    janela->show();
    janela->raise();
    janela->activateWindow();
}

// ---- time-sheet project timers ----

QList<QPointer<QWidget>>& timers()
{
    // Guarded pointers, since a timer window can be destroyed elsewhere while its entry stays in
    // the list as null.
    static QList<QPointer<QWidget>> lista;
    return lista;
}

// Compares the object name that criaTimer sets to the project name. Hidden top-level windows count
// too.
bool nomeEmUso(const QString& nome)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome) return true;
    return false;
}

// Creates, names and starts one timer window; nullptr when it could not be
// created (the registry told the user).
QWidget* criaTimer(const QString& projeto, bool minimiza)
{
    QWidget* w = createScreen(s("TFrm_projftBase"), nullptr);
    if (!w) return nullptr;
    w->setObjectName(projeto);
    w->setWindowTitle(projeto);
    if (auto* rotulo = w->findChild<QLabel*>(s("Label2"))) rotulo->setText(projeto);
    timers() << QPointer<QWidget>(w);
    w->show();
    // The click runs its handler at once, with the project name already set and the window shown,
    // and before any minimizing.
    if (auto* b = w->findChild<QAbstractButton*>(s("BtAtualizar"))) b->click();
    if (minimiza) w->showMinimized();
    return w;
}

// ---- court consultation ----

QString parteCodificada(const QString& t) { return QString::fromLatin1(QUrl::toPercentEncoding(t)); }

} // namespace

QWidget* janelaGed() { return ged().data(); }

// The order matters: modes and captions are reset, then the owner is loaded, then the lock is
// applied, and only then is the window shown.
bool AbreGED(const QString& tabela, const QString& codigo, int idLigacao, int idDono, bool travado, bool consulta)
{
    TelaGed* tela = telaGed();
    if (!tela) return false;
    QWidget* janela = ged().data();
    // A window left in link-copy mode by CopiaLinkGED opens normally again.
    tela->defineCopiaLink({}, {}, 0);
    // Undoes the caption given by CopiaLinkGED. It must come before travaGed, which looks for
    // "&OK" and would miss a button still reading "&Salvar".
    for (QAbstractButton* b : botoes(janela, s("&Salvar"))) b->setText(s("&OK"));
    tela->defineConsulta(consulta);
    tela->IniciaExt(tabela, codigo, idLigacao, idDono);
    if (travado) travaGed(janela);
    mostra(janela);
    AplicaRegrasTela(janela);
    return true;
}

bool AbreGEDPeca(const QString& tabela, const QString& codigo, int idLigacao, int idDono, bool travado)
{
    if (!AbreGED(tabela, codigo, idLigacao, idDono, travado, false)) return false;
    if (TelaGed* tela = dynamic_cast<TelaGed*>(ged().data())) tela->btNovodocClick();
    return true;
}

bool CopiaLinkGED(const QString& tabela, const QString& codigo, int idLigacao, int idDono, const QString& tabelaDestino,
                  const QString& codigoDestino, int idDonoDestino)
{
    TelaGed* tela = telaGed();
    if (!tela) return false;
    QWidget* janela = ged().data();
    // The window is shared, so an earlier AbreGED may have left it in consult mode.
    tela->defineConsulta(false);
    tela->defineCopiaLink(tabelaDestino, codigoDestino, idDonoDestino);
    tela->IniciaExt(tabela, codigo, idLigacao, idDono);
    // When the window is already in link-copy mode no "&OK" is found and the caption simply stays
    // "&Salvar".
    for (QAbstractButton* b : botoes(janela, s("&OK"))) b->setText(s("&Salvar"));
    mostra(janela);
    return true;
}

bool AbreProjetoFT(const QString& projeto, bool minimiza, bool avisa)
{
    // An existing window counts as success, so true does not mean that a window was created by
    // this call.
    if (nomeEmUso(projeto)) {
        if (avisa) ui::error(s("Um projeto de Ficha Tempo com o nome ") + projeto + s("já existe"));
        return true;
    }
    return criaTimer(projeto, minimiza) != nullptr;
}

void Insere_abreProjetoFT(const QString& projeto, const QString& pasta, const QString& unidade, const QString& conta,
                          const QString& setor, const QString& cliente, bool insere)
{
    db::Database& base = core::database();
    if (insere) {
        // The condition matches no row: the set is opened empty, just to append the new one.
        db::RecordSet rs(base, s("SELECT * FROM Rirod_Ftprojetos WHERE 1 = 0"));
        rs.setUpdateTable(s("Rirod_Ftprojetos"), {s("FTP_id")});
        rs.open();
        rs.append();
        rs.setValue(s("FTp_user"), core::session().userCode);
        rs.setValue(s("FTP_RegP"), 1);
        rs.setValue(s("FTP_form"), projeto);
        rs.setValue(s("FTP_Cliente"), cliente);
        // Empty optional values are not assigned at all, rather than stored as empty text.
        const auto opcional = [&rs](const char* campo, const QString& v) {
            if (!v.isEmpty()) rs.setValue(s(campo), v);
        };
        opcional("FTP_Pasta", pasta);
        opcional("FTP_Unidade", unidade);
        opcional("FTP_PRConta", conta);
        opcional("FTP_setor", setor);
        core::GravaDataSet(rs, s("Rirod_Ftprojetos"));
        return;
    }
    // Checked before anything is closed: without the screen, the open timers stay and the user is
    // not told once per project.
    if (!screenFactory(s("TFrm_projftBase"))) return;
    QStringList projetos;
    db::Query q = base.select(s("SELECT FTP_form FROM Rirod_Ftprojetos WHERE FTp_user = :u AND FTP_RegP = 1 ORDER BY FTP_id"),
                              {{s("u"), core::session().userCode}});
    while (q.next()) projetos << q.value(0).toString();
    // Without active projects the function ends here and the timers already open are left alone.
    if (projetos.isEmpty()) return;
    // Deleting a window only nulls its guarded pointer and does not alter the list being walked;
    // the entries are dropped afterwards by clear().
    for (const QPointer<QWidget>& w : std::as_const(timers()))
        if (w) delete w.data();
    timers().clear();
    for (const QString& p : projetos) {
        // A project that throws is logged and the remaining ones are still opened.
        try {
            criaTimer(p, true);
        } catch (const std::exception& e) {
            core::auditLog(s("Insere_abreProjetoFT: projeto ") + p + s(": ") + QString::fromUtf8(e.what()));
        }
    }
}

void ImprimeBoletaBancaria(const QString& texto1, const QString& texto2, const QString& texto3, const Currency& valor1,
                           const Currency& valor2, const Currency& valor3, QWidget* parent)
{
    // Filled by createScreenWith with the interface of the new window; it is used only after the
    // window itself is known to exist.
    TelaBoletaBancaria* tela = nullptr;
    QPointer<QWidget> w = createScreenWith(s("TForm_BoletaB"), parent, tela);
    if (!w) return;
    tela->inicia(texto1, texto2, texto3, valor1, valor2, valor3);
    showModal(w);
}

void AbreSeguranca(const QString& tabela, const QString& campo, const QString& valor, const QString& tabelaOr,
                   const QString& descricao, QWidget* parent)
{
    TelaSeguranca* tela = nullptr;
    QPointer<QWidget> w = createScreenWith(s("TFrm_Seguranca"), parent, tela);
    if (!w) return;
    tela->IniciaSeguranca(tabela, campo, valor, tabelaOr, descricao);
    showModal(w);
}

void ExecutaArquivo(const QString& arquivo, bool)
{
    switch (abreComProgramaPadrao(arquivo)) {
    case ResultadoAbertura::Aberto: return;
    case ResultadoAbertura::ArquivoNaoEncontrado: ui::warning(s("Arquivo não encontrado")); return;
    case ResultadoAbertura::CaminhoNaoEncontrado: ui::warning(s("Caminho não encontrado")); return;
    case ResultadoAbertura::Recusado: ui::warning(s("Acesso negado")); return;
    case ResultadoAbertura::SemPrograma:
        ui::warning(s("Não existe um programa capaz de abrir este arquivo, ou você não tem acesso a ele."));
        return;
    }
}

ConsultaTribunal EnderecoConsultaTribunal(const QString& processo, const QString& uf, const QString& instancia, int nivel)
{
    // The state only chooses among fixed column names.
    static const QHash<QString, QString> estados{{s("MG"), s("tjmg")}, {s("SP"), s("tjsp")}, {s("RJ"), s("tjrj")}};
    // Spaces and case are ignored, so " sp " gives "tjsp"; a state outside the table gives an
    // empty prefix and is refused.
    const QString prefixo = estados.value(uf.trimmed().toUpper());
    if (prefixo.isEmpty()) return {{}, s("Somente os tribunais de MG, SP e RJ estão disponíveis.")};
    db::Database& base = core::database();
    // The level stored for the instance code comes first. Without one, a row having the caller's
    // level is looked for, and a null result becomes 0 below.
    QVariant nivelLido = base.scalar(s("SELECT nivel FROM Rirod_Instancia WHERE Codigo = :c"), {{s("c"), instancia}});
    if (nivelLido.isNull())
        nivelLido = base.scalar(s("SELECT nivel FROM Rirod_Instancia WHERE nivel = :n ORDER BY Codigo LIMIT 1"), {{s("n"), nivel}});
    int n = nivelLido.toInt();
    // A stored level other than 1 or 2 gives way to the caller's, if positive: stored 3 with nivel
    // 2 gives 2, while stored 3 with nivel 0 stays 3 and is refused.
    if (n != 1 && n != 2 && nivel > 0) n = nivel;
    if (n != 1 && n != 2) return {{}, s("Somente 1ª e 2ª instâncias estão disponíveis.")};
    const QString sufixo = QString::number(n);
    // Column names cannot be bound as parameters, so they are put into the text, built only from
    // the fixed prefixes and the digit 1 or 2. SP at level 2 reads tjsp_inst2 and tjsp_carac2. The
    // process number is bound.
    db::Query d = base.select(s("SELECT %1_inst%2 AS link, %1_carac%2 AS carac, RetiraCaracteresEspeciais(:p) AS limpo "
                                "FROM Rirod_Default_")
                                  .arg(prefixo, sufixo),
                              {{s("p"), processo}});
    QString link, numero = processo;
    if (d.next()) {
        link = d.value(s("link")).toString();
        // A setting of 1 keeps the number as it was given; otherwise the form cleaned by the
        // database function is used.
        if (d.value(s("carac")).toInt() != 1) numero = d.value(s("limpo")).toString();
    }
    link.replace(s("%P"), parteCodificada(numero));
    // The pieces are cut from the plain number and encoded afterwards, so an escape sequence is
    // never split. For "00012345620238130024", "%C" becomes "0001" and "%N" becomes "23456202"; a
    // number of four characters or fewer leaves "%N" empty.
    link.replace(s("%C"), parteCodificada(numero.left(4)));
    link.replace(s("%N"), parteCodificada(numero.mid(4, 8)));
    return {link, {}};
}

void AbreConsultaTribunal(const QString& processo, const QString& uf, const QString& instancia, int nivel)
{
    const ConsultaTribunal c = EnderecoConsultaTribunal(processo, uf, instancia, nivel);
    // An empty refusal is what marks success, so it is tested before the address is used.
    if (!c.recusa.isEmpty()) {
        ui::information(c.recusa);
        return;
    }
    ExecutaArquivo(c.endereco);
}

} // namespace lavrix::ui_common
