// Adding documents on the document screen through its controls: the new
// row's defaults and the file dialog, the save checks, the synchronisation
// guard, the offer to link a stored document of the same name, the drop
// panels, the mandatory requests of a movement and an expense, the
// multiple insert and the history dialog.
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "documents/data/gravacaoged.h"
#include "documents/screens/lancadoresged.h"
#include "documents/screens/paineisarrastoged.h"
#include "documents/screens/tfrm_gedmain.h"
#include "documents/screens/tfrm_perg_ged.h"
#include "documents/screens/tfrmgedmult.h"
#include "documents/screens/tfrmgedseg.h"
#include "support/screentest.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Makes one stored document invisible to queries, while edit rules other than the ones overridden
// here stay as the base class has them. It is used to show that a hidden document is not offered
// for linking.
class OcultaDocumentoInsercaoGed : public core::SegurancaRegistro {
public:
    explicit OcultaDocumentoInsercaoGed(int id) : m_id(id) {}
    bool PodeMovimentarPasta(const QString&, bool) override { return true; }
    void LimpaRegistraSemEditar() override {}
    // With no alias the table's own name qualifies the column, so id 4 gives
    // "Rirod_Ged_Main.ID_doc <> ?" with 4 bound, and alias "g" gives "g.ID_doc <> ?". There is no
    // off state: while installed it always filters.
    db::SqlCondition RetornaSegurancaSQLGED(const QString&, const QString& alias) override
    {
        return db::SqlCondition((alias.isEmpty() ? QStringLiteral("Rirod_Ged_Main") : alias) + QStringLiteral(".ID_doc <> ?"), {m_id});
    }
    db::SqlCondition RetornaSegurancaSQLGEDOrigem(const QString& u, const QString&, const QString& alias, int) override
    {
        return RetornaSegurancaSQLGED(u, alias);
    }

private:
    int m_id;
};

// Files are real ones in a temporary directory, because the screen looks at their size, names and
// paths. File dialogs, questions and choices are answered from the prompts queue, and the GED
// question through its own responder.
class InsercaoGedTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Without a valid directory the paths built below would not point at a private folder, so
        // the set-up stops here.
        ASSERT_TRUE(dir.isValid());
        core::session().userCode = QStringLiteral("ana");
        core::session().unit = QStringLiteral("SP");
        core::setAccessCheck([this](const QString& codigo, bool) { return !negados.contains(codigo); });
        // Written before RefreshSistema so that the refresh can pick the settings up. The message
        // test depends on this path, since it expects dropped messages to be saved under
        // "trabalho".
        db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_PathWorkPlace = :p", {{"p", dir.filePath("trabalho")}});
        core::datamGer().RefreshSistema();
        core::datamGer().reabreAuditoria(); // the audit rows on this test's database
    }
    void TearDown() override
    {
        // The responder, the service and the access check outlive a single test and may refer to
        // its locals or to this fixture, so they are cleared before anything is destroyed.
        defineRespondedorPerguntaGed({});
        core::installService<core::SegurancaRegistro>(nullptr);
        core::setAccessCheck({});
        core::session().clear();
        // The request windows free themselves on close; the rest are the harness's.
        QList<QPointer<QWidget>> lancadas;
        // Windows are collected first and deleted in a second loop. Deleting one may take another
        // with it; the QPointer then turns null, and deleting null does nothing. The DeleteOnClose
        // flag separates request windows from the screens made through show.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TFrm_gedmain*>(w) && w->testAttribute(Qt::WA_DeleteOnClose)) lancadas << w;
        for (const QPointer<QWidget>& w : lancadas) delete w.data();
        ScreenTest::TearDown();
    }
    // Writes a file in the temporary directory and returns its path. The default content is not
    // empty because an empty file is refused on saving; tests of that refusal pass an empty
    // QByteArray. The QFile closes on return, so the content is on disk before the caller uses the
    // path.
    QString arquivo(const QString& nome, const QByteArray& conteudo = "conteudo")
    {
        const QString c = dir.filePath(nome);
        QFile f(c);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return c;
    }
    // A document already stored on the server, with a stored name and version 3. The linking test
    // expects exactly these two values in its audit row, so changing them here means changing them
    // there.
    int guardado(const QString& tabela, const QString& codigo, const QString& nome)
    {
        DocumentoGed d;
        d.tabelaOr = tabela;
        d.codigoOr = codigo;
        d.descricao = QStringLiteral("Procuração");
        d.nome = nome;
        d.arqNick = QStringLiteral("GED000000001_V3.pdf");
        d.arqVersao = 3;
        d.arqStatus = status_ged::Guardado;
        return InsereDocumentoGed(db(), d, {});
    }
    // Opens the screen on one owner, by default the folder P-1. Tests wanting a document outside
    // the open folder store it under P-9.
    TFrm_gedmain* tela(const QString& tabela = QStringLiteral("Pastas"), const QString& codigo = QStringLiteral("P-1"))
    {
        auto* w = show(new TFrm_gedmain);
        w->IniciaExt(tabela, codigo, 0, 0);
        return w;
    }
    // Inserts a row for the file through the dialog and saves it.
    void insereEGrava(TFrm_gedmain* w, const QString& caminho)
    {
        // An ASSERT in a helper leaves the helper and not the test. The result of the save click
        // is not checked, because some callers expect the save to be stopped and look at the
        // prompts instead.
        ASSERT_TRUE(click(w, "btnInserir"));
        prompts.answerFile(caminho);
        ASSERT_TRUE(click(w, "btnInsere"));
        click(w, "btnGravar");
    }
    int conta(const QString& sql, const db::Params& p = {}) { return scalar(sql, p).toInt(); }
    // Delivers a drag to a widget without a mouse. It takes ownership of dados and deletes it at
    // the end, so each drop needs newly made data. Copy is offered besides the requested action,
    // which lets the target answer a move with a copy; resposta receives the action it settled on.
    static void solta(QWidget* alvo, QMimeData* dados, Qt::DropAction acao, Qt::DropAction* resposta = nullptr)
    {
        // As a drag does: the enter, which makes the target current, then the drop.
        QDragEnterEvent entra(QPoint(5, 5), acao | Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(alvo, &entra);
        QDropEvent e(QPointF(5, 5), acao | Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(alvo, &e);
        if (resposta) *resposta = e.dropAction();
        delete dados;
    }
    // Builds the data a file manager would offer, as local file URLs. The caller passes the result
    // to solta, which frees it.
    static QMimeData* arquivos(const QStringList& caminhos)
    {
        auto* m = new QMimeData;
        QList<QUrl> urls;
        for (const QString& c : caminhos) urls << QUrl::fromLocalFile(c);
        m->setUrls(urls);
        return m;
    }
    QTemporaryDir dir;
    QStringList negados;
};

// Follows one document from the empty row to the table: defaults when the insert starts, name and
// description once a file is chosen, then the stored values and the audit row after saving.
TEST_P(InsercaoGedTest, InsertTakesTheDefaultsAndTheChosenFile)
{
    auto* w = tela();
    const QString c = arquivo("peticao.docx");
    ASSERT_TRUE(click(w, "btnInserir"));
    EXPECT_EQ(w->qryPadrao->value("Tabela_OR").toString(), "Pastas");
    EXPECT_EQ(w->qryPadrao->value("Responsavel").toString(), "ana");
    EXPECT_EQ(w->qryPadrao->value("Unidade").toString(), "SP");
    EXPECT_EQ(w->qryPadrao->value("Arq_Status").toString(), status_ged::NaoProcessado);
    prompts.answerFile(c);
    ASSERT_TRUE(click(w, "btnInsere"));
    EXPECT_EQ(find<QLineEdit>(w, "edtDescricao")->text(), "peticao.docx");
    ASSERT_TRUE(click(w, "btnGravar"));
    // The database starts with no documents, so the highest id is that of the row just saved.
    const int id = conta("SELECT MAX(ID_doc) FROM Rirod_Ged_Main");
    EXPECT_EQ(scalar("SELECT Nome FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", id}}).toString(), "peticao.docx");
    EXPECT_EQ(scalar("SELECT Link FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", id}}).toString(), QDir::toNativeSeparators(c));
    EXPECT_EQ(scalar("SELECT Arq_usuario FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", id}}).toString(), "ana");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'GED' AND Operacao = 'Inserir' AND par1 = :d", {{"d", QString::number(id)}}), 1);
    // After saving, the dataset has to stand on the new row and be out of edit mode, since later
    // commands such as the check-in act on the current record.
    EXPECT_EQ(w->qryPadrao->value("ID_doc").toInt(), id);
    EXPECT_FALSE(w->qryPadrao->isEditing());
}

TEST_P(InsercaoGedTest, SaveAndCheckInPressesTheCheckInOfTheSavedRow)
{
    // A second row in the same folder makes the test meaningful: if the screen lost its place
    // after saving, the check-in could land on this one.
    guardado("Pastas", "P-1", "antigo.pdf");
    auto* w = tela();
    QList<int> checkins;
    // Replaces the real check-in and notes which record is current when it is called, which is how
    // the test knows the right row was reached.
    w->Checkin = [&](bool) { checkins << w->qryPadrao->value("ID_doc").toInt(); };
    // The check-in's question comes first.
    QStringList perguntas;
    defineRespondedorPerguntaGed([&](TFrm_Perg_ged& p) {
        perguntas << p.lblPergunta->text();
        return QStringLiteral("10");
    });
    ASSERT_TRUE(click(w, "btnInserir"));
    prompts.answerFile(arquivo("novo.pdf"));
    ASSERT_TRUE(click(w, "btnInsere"));
    ASSERT_TRUE(click(w, "btnGravarCheckin"));
    EXPECT_EQ(checkins, QList<int>{conta("SELECT ID_doc FROM Rirod_Ged_Main WHERE Nome = 'novo.pdf'")});
    EXPECT_EQ(perguntas, QStringList{"Esta operação vai guardar o arquivo no servidor de GED, Confirma?"});
    // Without the check-in commands the press says so.
    w->Checkin = {};
    // The row is saved again with no check-in command set. The save must still happen, as the
    // single "Alterar" audit row shows, and the press then reports that the function is not
    // available.
    ASSERT_TRUE(click(w, "btnEditar"));
    prompts.clear();
    ASSERT_TRUE(click(w, "btnGravarCheckin"));
    EXPECT_EQ(prompts.texts(), QStringList{core::notAvailableMessage()});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Alterar' AND par1 = :d",
                    {{"d", QString::number(checkins.value(0))}}),
              1);
}

// Each case is refused with its own message and must leave the table empty. The page checks keep
// the row in edit so the user can correct it, while the empty file ends the insert. With pages "5"
// and "2" the start lies after the end, so that pair is refused.
TEST_P(InsercaoGedTest, SaveChecksStopTheSave)
{
    struct Caso {
        const char* pagIni;
        const char* pagFim;
        bool vazio;
        const char* mensagem;
        bool segueEditando;
    } casos[] = {
        {"", "", true, "Atenção! O arquivo está sem conteúdo, tamanho 0Kb, verifique.", false},
        {"3", "", false, "Não foi informada a Pág. Final", true},
        {"5", "2", false, "A Pág.Inicial deve ser anterior à Pág.Final", true},
        {"", "4", false, "Não foi informada a Pág. Inicial", true},
    };
    auto* w = tela();
    for (const Caso& c : casos) {
        ASSERT_TRUE(click(w, "btnInserir"));
        prompts.answerFile(arquivo("a.pdf", c.vazio ? QByteArray() : QByteArray("x")));
        click(w, "btnInsere");
        type(w, "edtPagIni", QString::fromUtf8(c.pagIni));
        type(w, "edtPagFim", QString::fromUtf8(c.pagFim));
        // Cleared just before saving, so that lastText can only come from the save and not from
        // choosing the file.
        prompts.clear();
        click(w, "btnGravar");
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(w->qryPadrao->isEditing(), c.segueEditando) << c.mensagem;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main"), 0);
        // The next pass presses insert again, so a row still being edited is cancelled first.
        if (w->qryPadrao->isEditing()) click(w, "btnCancelar");
    }
}

// The limit applies when the second insert is requested, before a file is asked for: the dataset
// must not even enter edit mode.
TEST_P(InsercaoGedTest, ATemplateRefusesASecondDocument)
{
    auto* w = tela("Peticoes", "7");
    insereEGrava(w, arquivo("base.docx"));
    ASSERT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main"), 1);
    prompts.clear();
    click(w, "btnInserir");
    EXPECT_EQ(prompts.texts(), QStringList{"A peça permite somente um documento BASE."});
    EXPECT_FALSE(w->qryPadrao->isEditing());
}

TEST_P(InsercaoGedTest, SynchronisedRowCheckedOutByAnotherUser)
{
    const int id = guardado("Pastas", "P-1", "s.pdf");
    // Three things together set up the guard: a synchronisation key, the status "Retirado", and a
    // user other than "ana", who is logged in.
    db().exec("UPDATE Rirod_Ged_Main SET chaveSync = 'K1', Arq_Status = 'Retirado', Arq_usuario = 'bia' WHERE ID_doc = :d", {{"d", id}});
    auto* w = tela();
    ASSERT_TRUE(w->qryPadrao->locate("ID_doc", id));
    // Without this access the save ends in a refusal. Once the list is cleared the same save
    // becomes a question instead, and No and then Yes are tried on it. The row stays in edit
    // throughout, so the new description is typed just once.
    negados << QString::fromLatin1(core::access::GedSincronia);
    ASSERT_TRUE(click(w, "btnEditar"));
    type(w, "edtDescricao", "Nova");
    prompts.clear();
    click(w, "btnGravar");
    EXPECT_EQ(prompts.lastText(), "Este registro está em sincronia com outro servidor, não será possível cancelar !");
    negados.clear();
    prompts.answer(ui::Answer::No);
    click(w, "btnGravar");
    // Guards the call to last() on the next line, which needs a non-empty list.
    ASSERT_FALSE(prompts.records().isEmpty());
    EXPECT_EQ(prompts.records().last().caption, "** ATENÇÃO **");
    EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", id}}).toString(), "Procuração");
    prompts.answer(ui::Answer::Yes);
    click(w, "btnGravar");
    EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_Ged_Main WHERE ID_doc = :d", {{"d", id}}).toString(), "Nova");
}

TEST_P(InsercaoGedTest, LinkingTheStoredDocumentOfTheSameName)
{
    const int existente = guardado("Pastas", "P-9", "a.pdf");
    auto* w = tela();
    prompts.answerChoice(0); // "Vincular"
    insereEGrava(w, arquivo("a.pdf"));
    EXPECT_EQ(prompts.lastChoiceButtons(), (QStringList{"Vincular", "Inserir Novo"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main"), 1);
    // One link is the document's own to P-9 and the other is the new one to P-1. No second
    // document row is made, although the user started an insert.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_id_doc = :d", {{"d", existente}}), 2);
    const int lig = conta("SELECT ID_lig FROM Rirod_GEDlig WHERE Id_id_doc = :d AND Id_codigo_or = 'P-1'", {{"d", existente}});
    EXPECT_EQ(lig, w->LigacaoCriadaId);
    db::Query q = db().select("SELECT par1, par2, Cliente, valor FROM Rirod_AUDIT WHERE Operacao = 'Vinculação'");
    ASSERT_TRUE(q.next());
    // The audit row carries the link id in par1, the stored file name in par2, the document id in
    // Cliente and the version in valor. The names of the last two columns do not suggest their
    // content here.
    EXPECT_EQ(q.text("par1"), QString::number(lig));
    EXPECT_EQ(q.text("par2"), "GED000000001_V3.pdf");
    EXPECT_EQ(q.text("Cliente"), QString::number(existente));
    EXPECT_EQ(q.value("valor").toInt(), 3);
    EXPECT_EQ(w->qryPadrao->recordCount(), 1); // searched again: the linked document shows here
    // Linking it a second time fails on the unique link and stops the save.
    prompts.answerChoice(0);
    insereEGrava(w, arquivo("a.pdf"));
    // The comparison stops after "Erro: " because the rest is the database's own text, which can
    // differ from one engine to another.
    EXPECT_TRUE(prompts.lastText().startsWith("***ATENÇÃO***\r\nVocê está tentando vincular um arquivo já existente na pasta, "
                                              "impossível continuar!\r\rErro: "));
    EXPECT_TRUE(w->qryPadrao->isEditing());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main"), 1);
}

// The counterpart of the linking test: the second choice saves the row as entered, so two
// documents share the name, one in P-9 and one in P-1.
TEST_P(InsercaoGedTest, InsertingANewDocumentDespiteTheSameName)
{
    guardado("Pastas", "P-9", "a.pdf");
    auto* w = tela();
    prompts.answerChoice(1); // "Inserir Novo"
    insereEGrava(w, arquivo("a.pdf"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Nome = 'a.pdf'"), 2);
}

// Two separate reasons for not asking are tried one per pass. Either way the save has to go
// through in silence and leave two rows named "a.pdf", the stored one and the new one.
TEST_P(InsercaoGedTest, NoOfferWithTheParameterOrForAHiddenDocument)
{
    for (const bool parametro : {true, false}) {
        // Links are removed before the documents they refer to. The stored document is then
        // created again in each pass, and its new id is the one handed to the hiding service.
        db().exec("DELETE FROM Rirod_GEDlig");
        db().exec("DELETE FROM Rirod_Ged_Main");
        const int existente = guardado("Pastas", "P-9", "a.pdf");
        if (parametro) db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('NaoExibirMensagemVinculoGed', 'V')");
        else core::installService<core::SegurancaRegistro>(std::make_shared<OcultaDocumentoInsercaoGed>(existente));
        auto* w = tela();
        if (parametro) w->SemOfertaVinculo = true;
        prompts.clear();
        insereEGrava(w, arquivo("a.pdf"));
        EXPECT_TRUE(prompts.records().isEmpty()) << parametro << prompts.lastText().toStdString();
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Nome = 'a.pdf'"), 2);
        // The parameter is removed at the end of the first pass, so that in the second the hidden
        // document alone accounts for the missing offer.
        db().exec("DELETE FROM Rirod_Parametros");
        w->close();
    }
}

TEST_P(InsercaoGedTest, FileDrops)
{
    auto* w = tela();
    auto* painel = find<QWidget>(w, "pnlArrastoArquivos");
    const QString a = arquivo("a.pdf"), b = arquivo("b.pdf");
    // Not inserting: ignored.
    solta(painel, arquivos({a}), Qt::CopyAction);
    EXPECT_FALSE(w->qryPadrao->isEditing());
    ASSERT_TRUE(click(w, "btnInserir"));
    EXPECT_TRUE(painel->isVisible());
    EXPECT_TRUE(painel->isEnabled());
    prompts.clear();
    // Two files at once are refused as a whole: the empty Link shows that not even the first one
    // was taken.
    solta(painel, arquivos({a, b}), Qt::CopyAction);
    EXPECT_EQ(prompts.lastText(), "Somente um arquivo de cada vez, para inserir multiplos arquivos use o botão \"Inserir Arquivos\".");
    EXPECT_TRUE(w->qryPadrao->value("Link").toString().isEmpty());
    Qt::DropAction resposta = Qt::MoveAction;
    // The source offers a move, but the panel must answer with a copy. A program that saw a move
    // accepted could delete its file, and the row still has to point at it.
    solta(painel, arquivos({a}), Qt::MoveAction, &resposta);
    EXPECT_EQ(resposta, Qt::CopyAction);
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_EQ(w->qryPadrao->value("Link").toString(), a);
    EXPECT_EQ(w->qryPadrao->value("Nome").toString(), "a.pdf");
    // A long message path is renamed on disk to 255 characters.
    const QString pasta = dir.filePath(QString(120, QLatin1Char('p')));
    ASSERT_TRUE(QDir().mkpath(pasta));
    // The path is built to be exactly 300 characters, where the 5 covers the slash and ".eml".
    // With a folder path of 140 this gives 155 letters: 140 + 1 + 155 + 4 = 300. The long folder
    // name takes up part of the length, as many file systems limit a single name to 255.
    QString longo = pasta + QLatin1Char('/') + QString(300 - pasta.size() - 5, QLatin1Char('m')) + QStringLiteral(".eml");
    ASSERT_EQ(longo.size(), 300);
    {
        // The file lives in its own block so that it is closed before the drop, because the screen
        // then renames it.
        QFile f(longo);
        if (!f.open(QIODevice::WriteOnly)) GTEST_SKIP() << "file names this long are not allowed here";
        f.write("Subject: x\r\n\r\n");
    }
    solta(painel, arquivos({longo}), Qt::CopyAction);
    const QString novo = w->qryPadrao->value("Link").toString();
    EXPECT_EQ(novo.size(), 255);
    EXPECT_TRUE(novo.endsWith(".eml"));
    EXPECT_TRUE(QFile::exists(novo));
}

TEST_P(InsercaoGedTest, MessageDrops)
{
    auto* w = tela();
    auto* painel = find<QWidget>(w, "pnlArrastoMensagens");
    ASSERT_TRUE(click(w, "btnInserir"));
    // Returns new data on each call, since solta deletes what it is given and the same message is
    // dropped twice.
    auto mensagem = [] {
        auto* m = new QMimeData;
        m->setData(kMimeMensagemGed, "Subject: Re: (urgente) a/b\r\n\r\ncorpo");
        return m;
    };
    solta(painel, mensagem(), Qt::CopyAction);
    // The file name is the subject without the characters ":", "(", ")" and "/", while the
    // description keeps the subject as it was. So "Re: (urgente) a/b" becomes "Re urgente ab.eml".
    EXPECT_EQ(w->qryPadrao->value("Nome").toString(), "Re urgente ab.eml");
    EXPECT_EQ(w->qryPadrao->value("Descricao").toString(), "Re: (urgente) a/b");
    EXPECT_EQ(w->qryPadrao->value("Link").toString(), QDir::toNativeSeparators(dir.filePath("trabalho/Re urgente ab.eml")));
    solta(painel, mensagem(), Qt::CopyAction);
    // The first message is already on disk under that name, so the second gets "_1_" before the
    // extension instead of overwriting it.
    EXPECT_EQ(w->qryPadrao->value("Link").toString(), QDir::toNativeSeparators(dir.filePath("trabalho/Re urgente ab_1_.eml")));
    // A dropped ".msg" file is taken as a file.
    solta(painel, arquivos({arquivo("nota.msg")}), Qt::CopyAction);
    EXPECT_EQ(w->qryPadrao->value("Nome").toString(), "nota.msg");
}

// Tests the two ways out of a request without a document. Cancelling answers the request and
// leaves the window open; closing it while it still waits has to be logged as well. The closing
// callback runs once per window in both cases.
TEST_P(InsercaoGedTest, MovementRequestCancelledAndClosed)
{
    LancadorGedMovimentacaoGed lancador;
    int respondidas = 0, fechadas = 0;
    core::EntradaAcompanhamento e;
    e.pasta = "P-1";
    e.movimentacao = 42;
    // The two callbacks count apart: the first when the request is answered, the second when the
    // window closes. They capture locals by reference, so the window must be closed before the
    // test returns.
    ASSERT_TRUE(lancador.abre(nullptr, e, {[&] { ++respondidas; }, [&] { ++fechadas; }}));
    TFrm_gedmain* w = nullptr;
    // The launcher does not hand back the window it opened, so it is searched for among the
    // application's top-level widgets.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<TFrm_gedmain*>(t)) w = g;
    ASSERT_TRUE(w);
    // The state is 10 while a movement waits for its document and 11 once it has been answered,
    // whether by cancelling or by saving. An expense request starts at 12 instead.
    EXPECT_EQ(w->EstadoGEDObrigatorio, 10);
    EXPECT_EQ(w->qryPadrao->state(), db::DataSetState::Insert);
    EXPECT_EQ(w->qryPadrao->value("Id_OR").toInt(), 42);
    ASSERT_TRUE(click(w, "btnCancelar"));
    EXPECT_EQ(w->EstadoGEDObrigatorio, 11);
    EXPECT_EQ(respondidas, 1);
    db::Query q = db().select("SELECT par1, par2, valor FROM Rirod_AUDIT WHERE Operacao = 'Cancel GED Obrigat.'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("par1"), "P-1");
    EXPECT_EQ(q.text("par2"), "Cod. Mov: 42");
    w->close();
    EXPECT_EQ(fechadas, 1);
    // The two operation texts differ just in the case of "GED" and "Ged": the first is written by
    // the cancel button, the second by closing a window that still waits. The count of 0 shows
    // that closing after a cancel is not logged again, and it relies on a case-sensitive
    // comparison.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Cancel Ged Obrigat.'"), 0);

    // Closed while still waiting: its own audit row, and the wait ends once.
    ASSERT_TRUE(lancador.abre(nullptr, e, {[&] { ++respondidas; }, [&] { ++fechadas; }}));
    w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<TFrm_gedmain*>(t); g && g->isVisible()) w = g;
    ASSERT_TRUE(w);
    w->close();
    EXPECT_EQ(fechadas, 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Cancel Ged Obrigat.' AND par1 = 'P-1' AND par2 = 'Cod. Mov: 42'"), 1);
}

TEST_P(InsercaoGedTest, MovementRequestSavedEndsTheWaitOnce)
{
    LancadorGedMovimentacaoGed lancador;
    int respondidas = 0, fechadas = 0;
    core::EntradaAcompanhamento e;
    e.pasta = "P-1";
    e.movimentacao = 42;
    ASSERT_TRUE(lancador.abre(nullptr, e, {[&] { ++respondidas; }, [&] { ++fechadas; }}));
    TFrm_gedmain* w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<TFrm_gedmain*>(t)) w = g;
    ASSERT_TRUE(w);
    // The insert button is not pressed here, because a request opens with a new row already
    // started.
    prompts.answerFile(arquivo("sentenca.pdf"));
    ASSERT_TRUE(click(w, "btnInsere"));
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(w->EstadoGEDObrigatorio, 11);
    EXPECT_EQ(respondidas, 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Tabela_OR = 'Pastas' AND Codigo_OR = 'P-1' AND Id_OR = 42"), 1);
    w->close();
    EXPECT_EQ(fechadas, 1);
    // The pattern covers both spellings of the cancel operation, so closing after a save must not
    // leave either of them.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao LIKE 'Cancel%'"), 0);
}

// The same cancel path for an expense: par1 holds the record's code, "77", and valor is 0. The
// window reports its closing through a single callback.
TEST_P(InsercaoGedTest, ExpenseRequestCancelled)
{
    LancadorGedRegistroGed lancador;
    int fechadas = 0;
    ASSERT_TRUE(lancador.abre(nullptr, "Debite", "77", [&] { ++fechadas; }));
    TFrm_gedmain* w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<TFrm_gedmain*>(t)) w = g;
    ASSERT_TRUE(w);
    EXPECT_EQ(w->EstadoGEDObrigatorio, 12);
    ASSERT_TRUE(click(w, "btnCancelar"));
    EXPECT_EQ(w->EstadoGEDObrigatorio, 11);
    db::Query q = db().select("SELECT par1, valor FROM Rirod_AUDIT WHERE Operacao = 'Cancel GED Obrigat.'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("par1"), "77");
    EXPECT_EQ(q.value("valor").toInt(), 0);
    w->close();
    EXPECT_EQ(fechadas, 1);
}

TEST_P(InsercaoGedTest, MultipleInsertChecksInTheSavedRows)
{
    auto* w = tela();
    QList<std::pair<int, bool>> checkins;
    // Records the current row and the move flag at each check-in, so the order and the target of
    // the calls can be compared with the saved ids.
    w->Checkin = [&](bool mover) { checkins.append({w->qryPadrao->value("ID_doc").toInt(), mover}); };
    OperacoesGedMult op = w->operacoesMult();
    QList<int> salvos;
    // The original function is copied first and captured by value. Calling op.insere from inside
    // its own replacement would call the replacement again without end.
    auto insere = op.insere;
    op.insere = [&, insere](const QString& c) {
        const int id = insere(c);
        salvos << id;
        // Another user adds a newer row of the owner meanwhile.
        DocumentoGed outro;
        outro.tabelaOr = "Pastas";
        outro.codigoOr = "P-1";
        outro.nome = "outro.pdf";
        // Dated tomorrow and added right after each save, this row is newer than the one just
        // inserted. A check-in that simply took the owner's latest document would pick it, and the
        // comparison with salvos would fail.
        outro.data = QDateTime::currentDateTime().addDays(1);
        InsereDocumentoGed(db(), outro, {});
        return id;
    };
    // The dialog is built after op has been changed, so that it is given the wrapped insert.
    TFRmGedMult dialogo(op, w);
    EXPECT_FALSE(dialogo.btnInserirDados->isEnabled());
    // Drops go to the viewport because Qt's item views receive drag events there and not on the
    // outer widget.
    solta(dialogo.lstArquivos->viewport(), arquivos({arquivo("a.pdf"), arquivo("b.pdf")}), Qt::MoveAction);
    EXPECT_EQ(dialogo.lstArquivos->topLevelItemCount(), 2);
    EXPECT_TRUE(dialogo.btnInserirDados->isEnabled());
    dialogo.chkCheckin->setChecked(true);
    // Answers the question the way a user would, by ticking the move box and clicking yes. The
    // true in the expected pairs comes from that tick.
    defineRespondedorPerguntaGed([](TFrm_Perg_ged& p) {
        EXPECT_EQ(p.windowTitle(), "Pergunta");
        p.chkMover->setChecked(true);
        p.findChild<QPushButton*>("btnSim")->click();
        return p.resposta();
    });
    ASSERT_TRUE(click(&dialogo, "btnInserirDados"));
    ASSERT_EQ(salvos.size(), 2);
    EXPECT_EQ(checkins, (QList<std::pair<int, bool>>{{salvos[0], true}, {salvos[1], true}}));
    EXPECT_EQ(dialogo.lstArquivos->topLevelItemCount(), 0);
    EXPECT_FALSE(dialogo.btnInserirDados->isEnabled());
}

// Files are handled before messages, so "a.pdf" is already saved when the empty message stops the
// run. Both lists keep their lines in that case, which is also why leaving the dialog then asks
// for confirmation.
TEST_P(InsercaoGedTest, MultipleInsertRefusesAnEmptyMessageList)
{
    auto* w = tela();
    TFRmGedMult dialogo(w->operacoesMult(), w);
    solta(dialogo.lstArquivos->viewport(), arquivos({arquivo("a.pdf")}), Qt::CopyAction);
    solta(dialogo.lstMensagens->viewport(), arquivos({arquivo("vazia.eml", QByteArray())}), Qt::CopyAction);
    defineRespondedorPerguntaGed([](TFrm_Perg_ged& p) {
        p.findChild<QPushButton*>("btnSim")->click();
        return p.resposta();
    });
    ASSERT_TRUE(click(&dialogo, "btnInserirDados"));
    EXPECT_EQ(prompts.lastText(), "Atenção! O arquivo:. " + dir.filePath("vazia.eml") + ", está sem conteúdo, tamanho 0Kb, verifique.");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Nome = 'a.pdf'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Nome = 'vazia.eml'"), 0);
    EXPECT_EQ(dialogo.lstArquivos->topLevelItemCount(), 1);
    EXPECT_EQ(dialogo.lstMensagens->topLevelItemCount(), 1);
    // Leaving with rows left asks first.
    prompts.answer(ui::Answer::No);
    click(&dialogo, "btnSair");
    EXPECT_EQ(prompts.lastText(), "Há itens não enviados para o GED. Deseja realmente sair?");
    // "Não" of the question inserts nothing.
    defineRespondedorPerguntaGed([](TFrm_Perg_ged& p) {
        p.findChild<QPushButton*>("btnNao")->click();
        return p.resposta();
    });
    click(&dialogo, "btnInserirDados");
    // Still the single document from the first run, so answering No has added nothing.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main"), 1);
}

// Of the four audit rows just two belong in the history of document 5. The third is about document
// 6, and the fourth has the same number in par1 but a different Arquivo, so filtering by number
// alone would wrongly include it.
TEST_P(InsercaoGedTest, HistoryListsOneDocumentNewestFirst)
{
    // The same time is bound to both hour columns, so the expected order does not depend on which
    // of them the dialog sorts by.
    const QString ins = "INSERT INTO Rirod_AUDIT (usuario, hora, Arquivo, Operacao, par1, par2, HoraServidor) VALUES (:u, :h, :a, :o, :p, :v, :h)";
    const QDateTime t(QDate(2026, 3, 1), QTime(10, 0));
    db().exec(ins, {{"u", "ana"}, {"h", t}, {"a", "GED"}, {"o", "Inserir"}, {"p", "5"}, {"v", "1"}});
    db().exec(ins, {{"u", "bia"}, {"h", t.addSecs(60)}, {"a", "GED"}, {"o", "Checkout"}, {"p", "5"}, {"v", "1"}});
    db().exec(ins, {{"u", "ana"}, {"h", t.addSecs(120)}, {"a", "GED"}, {"o", "Inserir"}, {"p", "6"}, {"v", "1"}});
    db().exec(ins, {{"u", "ana"}, {"h", t.addSecs(180)}, {"a", "Pastas"}, {"o", "Alterar"}, {"p", "5"}, {"v", "1"}});
    TFRmGedSeg historico(5);
    EXPECT_EQ(historico.windowTitle(), "Historico de Segurança");
    ASSERT_EQ(historico.grdSeg->rowCount(), 2);
    // The checkout came 60 seconds after the insert, so it is listed first although it was also
    // written second.
    EXPECT_EQ(historico.grdSeg->item(0, 3)->text(), "Checkout");
    EXPECT_EQ(historico.grdSeg->item(1, 3)->text(), "Inserir");
    EXPECT_EQ(historico.grdSeg->horizontalHeaderItem(4)->text(), "Versão");
}

} // namespace

// Runs the TEST_P cases above with the database parameters. It stands outside the unnamed
// namespace, whose names are still visible in the rest of this source file.
LAVRIX_INSTANTIATE_DB_TEST(InsercaoGedTest);
