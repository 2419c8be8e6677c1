// The slip manager's actions headless on both engines: print with its
// questions and the mixed-account refusal, cancelling with and without a
// remittance, the edit saved on a non-working day, the remittance checks
// and the ids handed over, the invoice analysis, and "Gerar NF" through a
// stand-in of the invoice-generation screen.
#include "support/screentest.h"

#include "bankslips/screens/acoesgerenciadorboleto.h"
#include "bankslips/screens/paineldadosboleto.h"
#include "bankslips/screens/painelregistroboleto.h"
#include "bankslips/screens/tfrm_gerenciador_boleto.h"
#include "bankslips/screens/tfrm_gerenciador_boleto_opc_envio.h"
#include "core/serviceregistry.h"
#include "core/services/documentosnfse.h"
#include "core/services/impressaonfse.h"
#include "core/session.h"
#include "payables/registerpayables.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/tform_cpr.h"
#include "mail/mailhelpers.h"
#include "mail/temail.h"
#include "shell/onmodal.h"
#include "support/smtpserver.h"
#include "platform/dataset/recordset.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/shellopen.h"
#include "ui_common/telagerarnfse.h"
#include "ui_common/telaremessaboleto.h"
#include "ui_common/telaslancamentocliente.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTreeView>

namespace lavrix::bankslips::acoesgerenciador_test {

namespace {
// The literals hold accented letters, so they are read as UTF-8 before they are compared with the
// texts of the screens.
QString t(const char* x) { return QString::fromUtf8(x); }

// Stands in for the remittance screen: keeps what it was handed.
struct RemessaSubstituta : QDialog, ui_common::TelaRemessaBoleto {
    // Static because the registered factory creates the dialog and the test keeps no pointer to
    // it. The values outlive the dialog, so a test that expects an empty list has to clear them
    // first.
    static inline QList<int> recebidos;
    static inline QString conta;
    bool ListarBoletos(const QList<int>& boletos, const QString& c) override
    {
        recebidos = boletos;
        conta = c;
        return true;
    }
    void CarregarDetalheRemessa(int) override {}
    bool atualizaGerenciador() const override { return false; }
    // Returns at once without an event loop, so the click that opens the dialog comes back to the
    // test without anybody closing it.
    int exec() override { return 0; }
};

// Stands in for the invoice generation: issues an invoice for the slip.
struct GerarNFSeSubstituto : QDialog, ui_common::TelaGerarNFSe {
    // Set by Inicia and read by exec, so the two have to be called in that order. The database
    // pointer has to be set by the test beforehand, as exec uses it unchecked.
    static inline qint64 boleto = 0;
    static inline db::Database* banco = nullptr;
    void defineNumeroFatura(const QString&) override {}
    bool Inicia(const QList<qint64>&, qint64 codigoBoleto) override
    {
        boleto = codigoBoleto;
        return true;
    }
    int exec() override
    {
        // Written in exec, while the caller waits, so the slip has no invoice when the dialog
        // opens and has one when it closes. The Numero '77' links the invoice to the slip; the
        // NFS-e number is a separate value.
        banco->exec(t("INSERT INTO Rirod_NotaF (Numero, Cliente, Valor, Numero_NFSE, Status) VALUES ('77', 'C1', 150.25, '2027123', 1)"));
        banco->exec(t("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_nf) VALUES (:b, '77')"), {{t("b"), boleto}});
        return 0;
    }
};
// Stands in for the invoices' documents: the calls it got; the view shows
// the stored XML and the recovery stores one.
struct DocumentosNFSeSubstituto final : core::DocumentosNFSe {
    // One text per call, in the order of the calls, for instance "Recupera 64" or "Visualiza
    // 61/2027061". Comparing the whole list also shows that no further call was made.
    QStringList chamadas;
    bool GravaXMLNFSe(const QString&, const QString&, const QByteArray&, const QString&, const QString&, const QString&,
                      const QString&) override
    {
        return false;
    }
    bool RecuperaXMLNFSe(const QString& nota, bool silencioso) override
    {
        // A silent recovery gets a suffix of its own, so an expected "Recupera 64" also proves
        // that the recovery was not asked to be silent.
        chamadas << t("Recupera ") + nota + (silencioso ? t(" silencioso") : QString());
        // Takes the NFS-e number from the invoice's own row, so the XML is stored under the same
        // pair of numbers that VisualizaXMLNFSe searches by.
        core::database().exec(t("INSERT INTO Rirod_NFSe_XML (codigo_nfse, numero_nfse, XML) SELECT Numero, Numero_NFSE, "
                                "'<Nfse/>' FROM Rirod_NotaF WHERE Numero = :n"),
                              {{t("n"), nota}});
        return true;
    }
    bool VisualizaXMLNFSe(const QString& nota, const QString& numeroNFSe, QPlainTextEdit* vista, bool) override
    {
        chamadas << t("Visualiza ") + nota + t("/") + numeroNFSe;
        // Writes into the pane passed by the caller, which lets a test read the XML from the
        // screen's own widget and not from this object.
        vista->setPlainText(core::database()
                                .scalar(t("SELECT XML FROM Rirod_NFSe_XML WHERE codigo_nfse = :n AND numero_nfse = :f"),
                                        {{t("n"), nota}, {t("f"), numeroNFSe}})
                                .toString());
        return true;
    }
    void ExportaXMLNFSe(const QString&, const QString&, bool, bool, const QString&) override {}
    bool GeraAnexosNFSe(const QString&, const QString&, QStringList&, bool) override { return false; }
    void EnviaEmailNFSeOutlook(const QStringList&) override {}
    int GravaRetornoXMLNFSe(const QString&, const QString&) override { return 0; }
};

struct ImpressaoNFSeSubstituta final : core::ImpressaoNFSe {
    QStringList impressas;
    QString ImprimeNFSe(const QStringList& notas, bool, const QString&) override
    {
        // The numbers of one call go into one entry: two invoices printed together would show as
        // "61,62", while two calls leave two entries.
        impressas << notas.join(t(","));
        return {};
    }
    QString ImprimeNFSePorUnidade(const QStringList&, const QString&, const QString&, int) override { return {}; }
};

// Stands in for the invoice register: the number it was asked to search.
struct NotafSubstituta : QWidget, ui_common::TelaNotafBusca {
    static inline QStringList procuradas;
    void ProcuraNota(const QString& numero) override { procuradas << numero; }
};

// A double click on the first row of a detail list.
void duploCliqueGerenciador(ui_common::Grid* g)
{
    QTreeView* v = g->view();
    // Lets queued work run first, so that a detail list still being filled has its rows before the
    // first one is looked up.
    QCoreApplication::processEvents();
    // Looks for the first visible column, a cell a user could reach. If they were all hidden, the
    // count would run to columnCount() and the index would fail the check below.
    int coluna = 0;
    while (coluna < v->model()->columnCount() && v->isColumnHidden(coluna)) ++coluna;
    const QModelIndex i = v->model()->index(0, coluna);
    // A fatal assertion returns from this helper alone; the calling test goes on and fails at its
    // own checks.
    ASSERT_TRUE(i.isValid());
    // The view's double-click signal, as the press pair raises it.
    v->setCurrentIndex(i);
    emit v->doubleClicked(i);
    QCoreApplication::processEvents();
}
} // namespace

// Fixture for the manager's actions. boleto() stores slips, abre() opens the manager, searches for
// them and selects some, and seleciona() changes the selection later, so a test can run several
// slips through one open screen.
class AcoesGerenciador : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // No user logged in: no grid layout is saved at a close and read at
        // the next opening, whatever test ran before in this process.
        core::session() = core::Session();
        // The column arq_remessa is what the remittance test relies on: it is 1 for BRA and 0 for
        // ITA. Both accounts have ger_boleto set, and the single client C1 owns the slips.
        db().execBatch(
            "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_agencia_dv, b_conta, b_conta_dv, "
            "b_carteira, b_especietitulo, ger_boleto, layoutImpressao, NossoNumeroGer, arq_remessa) VALUES "
            "('BRA', 'Bradesco Centro', 'R$', '237', '1234', '5', '12345', '6', '09', 'DM - Duplicata', 1, '01 - Padrão', 1, 1), "
            "('ITA', 'Itaú Centro', 'R$', '341', '4321', '1', '54321', '2', '109', 'DM - Duplicata', 1, '01 - Padrão', 1, 0);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C');");
    }

    // Returns the generated codigo_boleto. A situacao of 0 is an open slip, 2 a cancelled one and
    // 3 a paid one; the tests that link an invoice to the slip pass tipo 1. The value of 150.25
    // less the discount of 20 gives the net 130.25. The due date lies inside the period that
    // abre() searches.
    int boleto(const char* conta, int situacao = 0, int tipo = 0)
    {
        return db().scalar(t("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, codigo_cliente, data_emissao, data_vencimento, "
                             "situacao, tipo_boleto, valor_boleto, valor_desconto, valor_liquido, juros_manual, nome_sacado, "
                             "cpfcnpj_sacado, nosso_numero, num_doc, carteira, especie_doc, email_sacado) VALUES (:c, 'C1', :e, :v, "
                             ":s, :t, 150.25, 20, 130.25, 0, 'Cliente Um SA', '12345678000195', :n, '701', '09', 'DM', "
                             "'a@b.com') RETURNING codigo_boleto"),
                           {{t("c"), t(conta)},
                            {t("e"), QDate(2027, 2, 20).startOfDay()},
                            {t("v"), QDate(2027, 3, 1).startOfDay()},
                            {t("s"), situacao},
                            {t("t"), tipo},
                            {t("n"), QString::number(++m_nosso)}})
            .toInt();
    }

    // The manager on every slip due in March 2027 (the search page's
    // controls), with those slips selected.
    TFrm_Gerenciador_Boleto* abre(const QList<int>& selecionar)
    {
        auto* w = show(new TFrm_Gerenciador_Boleto);
        w->inicia();
        type(w, t("edtVencimentoDe"), t("01/03/2027"));
        type(w, t("edtVencimentoAte"), t("31/03/2027"));
        EXPECT_TRUE(click(w, t("btnProcura")));
        // Comes after the search, since seleciona() looks the ids up in the rows it loaded. The
        // prompts raised so far are then dropped, so a test counts just those of its own action.
        seleciona(w, selecionar);
        prompts.clear();
        return w;
    }

    // Those slips selected, the first given one current.
    void seleciona(TFrm_Gerenciador_Boleto* w, const QList<int>& ids)
    {
        // Collects row numbers by walking the list, so an id that the search did not bring is
        // passed over without an error. An empty list of ids clears the selection and leaves the
        // current row where it was.
        QList<int> linhas;
        for (int i = 0; i < w->boletos()->recordCount(); ++i) {
            const int id = w->boletos()->valueAt(i, t("codigo_boleto")).toInt();
            if (ids.contains(id)) linhas << i;
            if (!ids.isEmpty() && id == ids.first()) w->boletos()->setRow(i);
        }
        ui_common::selecionaLinhas(w->cxGridBoletos, linhas);
    }

    // Counted up for each slip, which gives them different bank numbers. It starts at zero in each
    // test because a new fixture object is built for it.
    int m_nosso = 0;
};

// A paid, a processed or a bank-cancelled slip asks before it prints; No
// prints nothing, Yes prints the PDF.
TEST_P(AcoesGerenciador, PrintingASlipNotOpenAsksFirst)
{
    QStringList abertos;
    // Takes the place of opening the file: the path is recorded and success reported. The lambda
    // holds a reference to a local list, so the hook has to be removed before the test returns.
    ui_common::setAbreArquivoHook([&abertos](const QString& f) {
        abertos << f;
        return true;
    });
    for (int situacao : {3, 1, 4}) {
        const int b = boleto("BRA", situacao);
        auto* w = abre({b});
        prompts.answer(ui::Answer::No);
        ASSERT_TRUE(click(w, t("btnImprimirBoleto")));
        ASSERT_EQ(prompts.records().size(), 1);
        EXPECT_EQ(prompts.records().at(0).text,
                  t("O boleto de ID ( ") + QString::number(b) + t(" ) está quitado ou cancelado, deseja realmente visualizar ?"));
        EXPECT_EQ(prompts.records().at(0).caption, t("Visualizar Boleto"));
        // Checked between the two answers, so the one path found after the second click can be put
        // down to the Yes.
        EXPECT_TRUE(abertos.isEmpty());
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        ASSERT_TRUE(click(w, t("btnImprimirBoleto")));
        ASSERT_EQ(abertos.size(), 1) << prompts.texts().join(t(" | ")).toStdString();
        EXPECT_TRUE(QFileInfo(abertos.first()).size() > 0);
        abertos.clear();
        w->close();
        // The rounds share one database; the slip just printed is set to cancelled before the next
        // one is created.
        db().exec(t("UPDATE Rirod_Boleto SET situacao = 2 WHERE codigo_boleto = :b"), {{t("b"), b}});
    }
    ui_common::setAbreArquivoHook({});
}

TEST_P(AcoesGerenciador, ThreeOpenSlipsOfTwoAccountsPrintNothing)
{
    QStringList abertos;
    ui_common::setAbreArquivoHook([&abertos](const QString& f) {
        abertos << f;
        return true;
    });
    // Three slips but two accounts, BRA twice and ITA once. All three are open, so the question
    // about paid or cancelled slips has no part in the result.
    const QList<int> ids{boleto("BRA"), boleto("ITA"), boleto("BRA")};
    auto* w = abre(ids);
    ASSERT_TRUE(click(w, t("btnImprimirBoleto")));
    ui_common::setAbreArquivoHook({});
    EXPECT_EQ(prompts.texts(), QStringList{t("Existem mais de 2 tipos de bancos selecionados.\r\nPara impressão de vários "
                                             "boletos favor selecionar os boletos com o mesmo tipo de banco !")});
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_P(AcoesGerenciador, CancellingASlipNeverSentAsksOnlyWhetherToCancel)
{
    const int b = boleto("BRA");
    auto* w = abre({b});
    // One answer for two prompts: the success message is recorded in the same list but needs no
    // choice.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, t("btnCancelarBoleto")));
    EXPECT_EQ(prompts.texts(), (QStringList{t("Deseja realmente cancelar o boleto ?\r\nTodos os vínculos com a(s) CPR(s) serão "
                                              "desfeitos. "),
                                            t("Boleto cancelado com sucesso !")}));
    EXPECT_EQ(prompts.records().at(0).caption, t("** ATENÇÃO **"));
    EXPECT_EQ(scalar("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b", {{t("b"), b}}).toInt(), 2);
    // The list was read again: the slip shows cancelled.
    EXPECT_EQ(w->boletos()->value(t("situacao")).toInt(), 2);
    prompts.clear();
    // The same slip again, now in situation 2. The refusal comes before the question, so no answer
    // is queued.
    ASSERT_TRUE(click(w, t("btnCancelarBoleto")));
    EXPECT_EQ(prompts.texts(), QStringList{t("Situação atual do boleto não permite o cancelamento.")});
}

TEST_P(AcoesGerenciador, CancellingASlipSentToTheBankAsksAboutTheRemittanceFirst)
{
    const int b = boleto("BRA");
    const int r = db().scalar(t("INSERT INTO Rirod_Boleto_Remessa (usuario, data, qtd_arquivos, valor_total, nome_arquivo, "
                                "diretorio_arquivo, codigo_conta_bancaria) VALUES ('ANA', :d, 1, 150.25, 'CB0101A.REM', '/tmp', "
                                "'BRA') RETURNING codigo"),
                              {{t("d"), QDate(2027, 2, 21).startOfDay()}})
                      .toInt();
    // This link to a remittance is what makes the slip count as sent. Its data is otherwise that
    // of the slip in the previous test, where the remittance question did not come up.
    db().exec(t("INSERT INTO Rirod_Boleto_Remessa_Lista (codigo_remessa, codigo_boleto, vencimento, valor_boleto) VALUES (:r, :b, "
                ":v, 150.25)"),
              {{t("r"), r}, {t("b"), b}, {t("v"), QDate(2027, 3, 1).startOfDay()}});
    auto* w = abre({b});
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, t("btnCancelarBoleto")));
    // A single prompt: after No to the remittance question, the question whether to cancel is not
    // reached and the slip stays open.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().at(0).caption, t("ATENÇÃO"));
    EXPECT_EQ(scalar("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b", {{t("b"), b}}).toInt(), 0);
}

// The due date typed on a Saturday is stored on the next working day (the
// Monday is a holiday here), the typed date is what the audit keeps, the
// net value is the slip's value plus the manual interest although the slip
// carries a discount, and the receivable's programmed date follows.
TEST_P(AcoesGerenciador, SavingAnEditMovesTheDueDateAndAuditsEachChangedColumn)
{
    // The typed 06/03/2027 is a Saturday, the 7th a Sunday and the 8th this holiday, so the stored
    // date has to be 09/03/2027. Without the holiday row it would be the 8th.
    db().exec(t("INSERT INTO Rirod_Feriados (Dia, Mes) VALUES (8, 3)"));
    const int b = boleto("BRA");
    // Tied to the slip by codigo_boleto, with both dates equal to the slip's first due date, so a
    // later difference in Dt_Progr can come from the save alone.
    db().exec(t("INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo, Valor, Dt_Vencim, Dt_Progr, codigo_boleto) VALUES ('R1', 'C1', "
                "'R', 150.25, :v, :v, :b)"),
              {{t("v"), QDate(2027, 3, 1).startOfDay()}, {t("b"), b}});
    auto* w = abre({b});
    AcoesGerenciadorBoleto* a = w->acoes;
    // The order here is the order of the true and false values below. While a slip is edited,
    // btnGravar and btnCancelarEdicao, second and fourth, are on and the other five off; outside
    // an edit it is the reverse.
    const QList<QPushButton*> sete{a->btnEditar, a->btnGravar, a->btnImprimirBoleto, a->btnCancelarEdicao,
                                   a->btnBaixaBoleto, a->btnRelatorio, a->btnCancelarBoleto};
    const auto estados = [&] {
        QList<bool> r;
        for (QPushButton* p : sete) r << p->isEnabled();
        return r;
    };
    EXPECT_EQ(estados(), (QList<bool>{true, false, true, false, true, true, true}));
    ASSERT_TRUE(click(w, t("btnEditar")));
    EXPECT_EQ(estados(), (QList<bool>{false, true, false, true, false, false, false}));
    EXPECT_EQ(w->pgcPrincipal->currentWidget(), w->pgcDados);
    // Editing opens some of the fields, not the whole page: the due date can be typed over, while
    // the slip's value stays locked.
    EXPECT_FALSE(w->pgcDados->tsBoleto->campo(t("data_vencimento"))->isReadOnly());
    EXPECT_TRUE(w->pgcDados->tsBoleto->campo(t("valor_boleto"))->isReadOnly());
    // Saves a picture of the screen in edit mode when the variable holds a path. It has no
    // influence on the checks.
    if (const QByteArray foto = qgetenv("LAVRIX_FOTO_GERENCIADOR"); !foto.isEmpty()) w->grab().save(QString::fromLocal8Bit(foto));
    type(w, t("edt_data_vencimento"), t("06/03/2027"));
    type(w, t("edt_juros_manual"), t("10,00"));
    ASSERT_TRUE(click(w, t("btnGravar")));
    // The date is moved without a question or a warning, so no answer is queued for the save.
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(estados(), (QList<bool>{true, false, true, false, true, true, true}));
    EXPECT_TRUE(w->pgcDados->tsBoleto->campo(t("data_vencimento"))->isReadOnly());
    EXPECT_EQ(scalar("SELECT data_vencimento FROM Rirod_Boleto WHERE codigo_boleto = :b", {{t("b"), b}}).toDate(),
              QDate(2027, 3, 9));
    // 150.25 plus the interest of 10.00 gives 160.25; taking off the discount of 20 would have
    // given 140.25. Both sides are Currency values, so no binary rounding enters the comparison.
    EXPECT_EQ(Currency::fromVariant(scalar("SELECT valor_liquido FROM Rirod_Boleto WHERE codigo_boleto = :b", {{t("b"), b}})),
              Currency::parse(u"160.25").value());
    EXPECT_EQ(scalar("SELECT Dt_Progr FROM Rirod_ContaPR WHERE codigo_boleto = :b", {{t("b"), b}}).toDate(), QDate(2027, 3, 9));
    // The audit spreads a change over columns with other names: par1 holds the changed column,
    // par2 the old value, Cliente the new value and valor the slip's id.
    auto q = db().select(t("SELECT par1, par2, Cliente, valor FROM Rirod_AUDIT WHERE Arquivo = 'TGerBoleto' AND Operacao = "
                           "'Alteração'"));
    QStringList auditoria;
    while (q.next())
        auditoria << q.text(t("par1")) + t("|") + q.text(t("par2")) + t("|") + q.text(t("Cliente")) + t("|") +
                         QString::number(q.value(t("valor")).toInt());
    const QString id = QString::number(b);
    // The query sets no order, so the rows are sorted here. The expected list follows the same
    // order, in which capitals come before the small letter of juros_manual. Two typed fields give
    // three rows because the interest also changes the net value.
    std::sort(auditoria.begin(), auditoria.end());
    EXPECT_EQ(auditoria, (QStringList{t("Data Vencimento|01/03/2027|06/03/2027|") + id, t("Vl.Líquido|130,25|160,25|") + id,
                                      t("juros_manual|0,00|10,00|") + id}));
    // The list stands on the saved slip with its new values.
    EXPECT_EQ(w->boletos()->value(t("codigo_boleto")).toInt(), b);
    // The field shows the stored date, not the typed 06/03/2027, so the slip was read again after
    // the save.
    EXPECT_EQ(w->pgcDados->tsBoleto->campo(t("data_vencimento"))->text(), t("09/03/2027"));
}

TEST_P(AcoesGerenciador, EditingRefusesASlipNotOpenAndCancellingTheEditRestoresTheFields)
{
    const int pago = boleto("BRA", 3);
    const int aberto = boleto("BRA");
    auto* w = abre({pago});
    ASSERT_TRUE(click(w, t("btnEditar")));
    EXPECT_EQ(prompts.texts(), QStringList{t("Situação atual do boleto não permite a edição.")});
    // After the refusal the screen is not left in edit mode, and the open slip can be selected and
    // edited next.
    EXPECT_TRUE(w->acoes->btnEditar->isEnabled());
    seleciona(w, {aberto});
    ASSERT_TRUE(click(w, t("btnEditar")));
    type(w, t("edt_email_sacado"), t("outro@x.com"));
    ASSERT_TRUE(click(w, t("btnCancelarEdicao")));
    EXPECT_EQ(w->pgcDados->tsBoleto->campo(t("email_sacado"))->text(), t("a@b.com"));
    EXPECT_TRUE(w->pgcDados->tsBoleto->campo(t("email_sacado"))->isReadOnly());
    // The field and the stored row are checked apart: the first shows that the text was put back,
    // the second that the typed address did not reach the database.
    EXPECT_EQ(scalar("SELECT email_sacado FROM Rirod_Boleto WHERE codigo_boleto = :b", {{t("b"), aberto}}).toString(), t("a@b.com"));
}

TEST_P(AcoesGerenciador, TheRemittanceChecksInOrderAndTheIdsHandedOver)
{
    ui_common::registerScreen(t("TFrm_Gerenciador_Boleto_Remessa"), [](QWidget* pai, const ui_common::ScreenRequest&) {
        auto* d = new RemessaSubstituta;
        // The parent takes ownership of the dialog, and the window flag keeps it a window of its
        // own, since setParent would otherwise embed it.
        d->setParent(pai, Qt::Dialog);
        return static_cast<QDialog*>(d);
    });
    RemessaSubstituta::recebidos.clear();
    // Nothing selected on an account without remittance: the account first.
    const int itau = boleto("ITA");
    auto* w = abre({});
    // Two steps, because seleciona() also sets the current row: the ITA slip is made current
    // first, then the selection alone is emptied.
    seleciona(w, {itau});
    ui_common::selecionaLinhas(w->cxGridBoletos, {});
    ASSERT_TRUE(click(w, t("btnGerarRemessa")));
    EXPECT_EQ(prompts.texts(), QStringList{t("Remessa não configurada no cadastro do banco!")});
    w->close();
    // Removes the ITA slip of the first part, so the next search lists just the three slips
    // created below.
    db().exec(t("DELETE FROM Rirod_Boleto"));

    const int a = boleto("BRA");
    const int b = boleto("BRA");
    const int c = boleto("ITA");
    w = abre({a, b, c});
    seleciona(w, {a, b, c});  // an account with remittance stands current
    ASSERT_TRUE(click(w, t("btnGerarRemessa")));
    EXPECT_EQ(prompts.texts(), QStringList{t("Foi identificado duas contas bancárias distintas, favor selecionar somente "
                                             "boletos do mesmo banco !")});
    EXPECT_TRUE(RemessaSubstituta::recebidos.isEmpty());
    prompts.clear();
    seleciona(w, {a, b});
    ASSERT_TRUE(click(w, t("btnGerarRemessa")));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    // The order in which the ids are handed over is not part of the check, so a sorted copy is
    // compared. The ids grow as slips are inserted, which puts a before b.
    QList<int> recebidos = RemessaSubstituta::recebidos;
    std::sort(recebidos.begin(), recebidos.end());
    EXPECT_EQ(recebidos, (QList<int>{a, b}));
    EXPECT_EQ(RemessaSubstituta::conta, t("BRA"));
    // The registry outlives the test, and a later test would otherwise be given this dialog.
    ui_common::unregisterScreen(t("TFrm_Gerenciador_Boleto_Remessa"));
}

TEST_P(AcoesGerenciador, TheInvoiceAnalysisLinksTheInvoicesReceivablesToTheSlip)
{
    const int b = boleto("BRA", 0, 1);
    db().exec(t("INSERT INTO Rirod_NotaF (Numero, Cliente, Valor, Numero_NFSE, Status) VALUES ('55', 'C1', 300, '2027001', 1)"));
    db().exec(t("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_nf) VALUES (:b, '55')"), {{t("b"), b}});
    // Three receivables of 100 make up invoice 55 of 300, joined to it by Rirod_NotaFDet. Just the
    // first is tied to the slip further down, so the analysis counts 1 against 3 and corrects 2.
    QList<int> cprs;
    for (const char* numdoc : {"R1", "R2", "R3"}) {
        const int id = db().scalar(t("INSERT INTO Rirod_ContaPR (Numdoc, NumNf, Cliente, Tipo, Valor) VALUES (:n, '55', 'C1', "
                                     "'R', 100) RETURNING Cpr_ident"),
                                   {{t("n"), t(numdoc)}})
                           .toInt();
        db().exec(t("INSERT INTO Rirod_NotaFDet (Numero, Cpr_Ident, Valor) VALUES ('55', :c, 100)"), {{t("c"), id}});
        cprs << id;
    }
    db().exec(t("UPDATE Rirod_ContaPR SET codigo_boleto = :b WHERE Cpr_ident = :c"), {{t("b"), b}, {t("c"), cprs.first()}});
    auto* w = abre({b});
    w->pgcPrincipal->setCurrentWidget(w->pgcDados);
    w->pgcDados->setCurrentWidget(w->pgcDados->tsNF);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, t("btnAnaliseNF")));
    EXPECT_EQ(prompts.texts(),
              (QStringList{t("Foi identificado uma divergência na quantidade de CPRs ( 1 ) X CPRs da NF (3 ) \rDeseja corrigir ?"),
                           t("Foi acertado 2 CPR(s) !")}));
    EXPECT_EQ(prompts.records().at(0).caption, t("Correção"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE codigo_boleto = :b", {{t("b"), b}}).toInt(), 3);
    prompts.clear();
    // Both counts are 3 now, so a second analysis finds no difference and stays silent.
    ASSERT_TRUE(click(w, t("btnAnaliseNF")));
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(AcoesGerenciador, GerarNFHandsTheSlipOverAndOffersTheNumberForTheInstruction)
{
    GerarNFSeSubstituto::banco = &db();
    ui_common::registerScreen(t("TFrm_NFSe_Gerar"), [](QWidget* pai, const ui_common::ScreenRequest&) {
        auto* d = new GerarNFSeSubstituto;
        d->setParent(pai, Qt::Dialog);
        return static_cast<QDialog*>(d);
    });
    const int b = boleto("BRA", 0, 1);
    auto* w = abre({b});
    // Turned on by hand, so the test covers what the click does and not the rule by which the
    // manager enables the button.
    w->acoes->btnGerarNF->setEnabled(true);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, t("btnGerarNF")));
    ui_common::unregisterScreen(t("TFrm_NFSe_Gerar"));
    EXPECT_EQ(GerarNFSeSubstituto::boleto, b);
    EXPECT_EQ(prompts.texts(), QStringList{t("Deseja adicionar o número da NFSe na instrução do boleto ?")});
    // The instruction gets the NFS-e number 2027123, not the invoice's own number 77.
    EXPECT_EQ(scalar("SELECT instrucao FROM Rirod_Boleto WHERE codigo_boleto = :b", {{t("b"), b}}).toString(),
              t("Nota Fiscal : 2027123"));
    EXPECT_FALSE(w->acoes->editando());
    prompts.clear();
    // The invoice issued by the first click is linked to the slip by now. The refusal comes before
    // the screen is opened, which is why it can already be unregistered here.
    ASSERT_TRUE(click(w, t("btnGerarNF")));
    EXPECT_EQ(prompts.texts(), QStringList{t("NF já registrada para este boleto !")});
}

TEST_P(AcoesGerenciador, TheReportListsTheSlipsOfTheList)
{
    QStringList abertos;
    ui_common::setAbreArquivoHook([&abertos](const QString& f) {
        abertos << f;
        return true;
    });
    // No slip has been stored yet, so the list is empty and the button warns where it would
    // otherwise make a report.
    auto* w = abre({});
    ASSERT_TRUE(click(w, t("btnRelatorio")));
    EXPECT_EQ(prompts.texts(), QStringList{t("Não existe nenhum boleto para impressão !")});
    w->close();
    const int a = boleto("BRA");
    // Paid and left out of the selection below, yet "Quitado" has to appear in the text: the
    // report takes the slips of the list, not just the selected ones.
    boleto("ITA", 3);
    w = abre({a});
    ASSERT_TRUE(click(w, t("btnRelatorio")));
    ui_common::setAbreArquivoHook({});
    ASSERT_EQ(abertos.size(), 1) << prompts.texts().join(t(" | ")).toStdString();
    QProcess p;
    // Needs pdftotext on the search path. The last argument sends the text to standard output,
    // where it is read below; if the program cannot be started, the wait returns false and the
    // test fails there.
    p.start(t("pdftotext"), {t("-layout"), abertos.first(), t("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(t("Quitado"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(t("Aberto"))) << texto.toStdString();
    // The net value, 150,25 less the discount of 20,00, in the report's own number format.
    EXPECT_TRUE(texto.contains(t("130,25"))) << texto.toStdString();
}

// Five slips, one without an address and one paid, with only "Boleto"
// chosen: the warning for several slips first, the empty address named,
// the paid slip skipped without a word, three mails sent in batch with
// their slip PDF and recorded for the manager.
TEST_P(AcoesGerenciador, TheEmailRunSendsTheOpenSlipsWithAnAddressInBatch)
{
    test::SmtpTestServer servidor;
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    mail::MailSettings ajustes;
    // The server's certificate authority is given to the mail client, which connects with TLS and
    // could not otherwise verify a certificate made for tests.
    ajustes.caFile = test::SmtpTestServer::caFile();
    mail::setMailSettings(ajustes);
    mail::EmailConfig c;
    c.email = t("cobranca@lavrix.test");
    c.smtp = t("127.0.0.1");
    c.porta = servidor.port();
    c.tls = true;
    c.usuario = t("lavrix");
    c.senha = t("s3nh@-de-teste");
    mail::gravaConfigEmail(db(), c);
    mail::setTelaEnvioEmail({});
    core::session().userCode = t("ANA");

    QList<int> ids;
    // The slip at index 3 is paid, and the one at index 1 loses its address just below, which
    // leaves 0, 2 and 4 to be mailed.
    for (int i = 0; i < 5; ++i) ids << boleto("BRA", i == 3 ? 3 : 0);
    db().exec(t("UPDATE Rirod_Boleto SET email_sacado = '' WHERE codigo_boleto = :b"), {{t("b"), ids[1]}});
    auto* w = abre(ids);
    // Has to exist before the click: the options dialog is modal, so the click does not return
    // until this callback has ticked the boxes and pressed the button.
    test::OnModal<TFrm_Gerenciador_Boleto_Opc_Envio> opcoes([this](TFrm_Gerenciador_Boleto_Opc_Envio* d) {
        d->findChild<QCheckBox*>(t("Chq_Boleto"))->setChecked(true);
        d->findChild<QCheckBox*>(t("Chq_NFSe"))->setChecked(false);
        d->findChild<QCheckBox*>(t("Chq_Fatura"))->setChecked(false);
        prompts.answer(ui::Answer::Yes);
        d->findChild<QPushButton*>(t("Btn_Confimar"))->click();
    });
    ASSERT_TRUE(click(w, t("btnEnviarEmail")));
    QStringList avisos = prompts.texts();
    avisos.removeFirst();  // the options' own confirmation
    EXPECT_EQ(avisos, (QStringList{t("Atenção, boletos com e-mail inválido ou com situação diferente de aberto não serão "
                                     "transmitidos ! "),
                                   t("E-mail do boleto ( ") + QString::number(ids[1]) + t(" ) em branco !")}));
    // Mails may still be arriving when the click returns, so the test waits for three. The exact
    // count below then catches a surplus one that has already come in.
    ASSERT_TRUE(servidor.waitForMessages(3));
    const QList<QJsonObject> recebidas = servidor.messages();
    ASSERT_EQ(recebidas.size(), 3);
    for (const QJsonObject& m : recebidas) {
        EXPECT_EQ(m[t("to")].toArray().first().toString(), t("a@b.com"));
        EXPECT_FALSE(m[t("subject")].toString().isEmpty());
        bool pdf = false;
        for (const QJsonValue& parte : m[t("parts")].toArray())
            pdf = pdf || (parte.toObject()[t("content_type")].toString() == t("application/pdf") &&
                          parte.toObject()[t("size")].toInt() > 0);
        EXPECT_TRUE(pdf) << QJsonDocument(m).toJson().toStdString();
    }
    auto q = db().select(t("SELECT identificacao FROM Rirod_EnvioEmail WHERE modulo = 'GerenciadorBoleto' ORDER BY identificacao"));
    QStringList registrados;
    while (q.next()) registrados << q.text(t("identificacao"));
    QStringList esperados{QString::number(ids[0]), QString::number(ids[2]), QString::number(ids[4])};
    // Both lists are sorted as text by the same rule. As text "10" comes before "9", so the order
    // in which the slips were created would not do.
    std::sort(esperados.begin(), esperados.end());
    std::sort(registrados.begin(), registrados.end());
    EXPECT_EQ(registrados, esperados);
}

// A receivable of the slip opens the receivables on its client and
// number; a cancelled slip's asks first, and No opens nothing.
TEST_P(AcoesGerenciador, TheReceivablesDoubleClickOpensItInTheReceivables)
{
    core::session().userCode = t("ANA");
    payables::registerPayables();
    db().exec(t("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C2', 'Cliente Dois', 'Cliente Dois SA', "
                "'Ativo', 'C')"));
    const int aberto = boleto("BRA");
    const int cancelado = boleto("BRA", 2);
    // A slip code of 0 stores NULL in codigo_boleto, so the receivable belongs to no slip.
    const auto cpr = [this](const char* numdoc, const char* cliente, const char* tipo, int b) {
        return db().scalar(t("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, Valor_Or, Valor_pg, "
                             "Moeda, Status, Dt_Vencim, Dt_Digit, codigo_boleto) VALUES ('FAT', :n, :c, :t, 'HON', 150.25, 150.25, "
                             "0, 'R$', 2, :v, :v, :b) RETURNING Cpr_ident"),
                           {{t("n"), t(numdoc)}, {t("c"), t(cliente)}, {t("t"), t(tipo)}, {t("v"), QDate(2027, 3, 1).startOfDay()},
                            {t("b"), b ? QVariant(b) : QVariant()}})
            .toInt();
    };
    const int doBoleto = cpr("R7", "C1", "R", aberto);
    // Two rows that share the number R7 with the wanted one: a receivable of another client and a
    // payable of the same client. The single record found at the end shows that client, number and
    // type are all applied.
    cpr("R7", "C2", "R", 0);
    cpr("R7", "C1", "P", 0);
    const int doCancelado = cpr("R8", "C1", "R", 0);
    // The receivable of the cancelled slip has no codigo_boleto; this association is what brings
    // it into the slip's list.
    db().exec(t("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_cpr) VALUES (:b, :c)"), {{t("b"), cancelado}, {t("c"), doCancelado}});

    auto* w = abre({cancelado});
    w->pgcPrincipal->setCurrentWidget(w->pgcDados);
    w->pgcDados->setCurrentWidget(w->pgcDados->tsCPR);
    prompts.answer(ui::Answer::No);
    duploCliqueGerenciador(w->pgcDados->grdCPR);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().at(0).text,
              t("Este boleto está cancelado, a CPR selecionada é só para fins informativo.\rDeseja realmente abrir a CPR ?"));
    EXPECT_EQ(prompts.records().at(0).caption, t("CPR"));
    // No receivables screen exists yet, so the No stopped the action before one was created.
    EXPECT_EQ(payables::TForm_cpr::aberta(), nullptr);

    prompts.clear();
    seleciona(w, {aberto});
    w->pgcDados->setCurrentWidget(w->pgcDados->tsCPR);
    duploCliqueGerenciador(w->pgcDados->grdCPR);
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    payables::TForm_cpr* cprs = payables::TForm_cpr::aberta();
    ASSERT_TRUE(cprs);
    EXPECT_TRUE(cprs->isVisible());
    EXPECT_EQ(cprs->pesquisa->Edit3->text(), t("C1"));
    EXPECT_EQ(cprs->pesquisa->proc->text(), t("R7"));
    EXPECT_EQ(cprs->pesquisa->CrBox->currentText(), t("Receber"));
    EXPECT_FALSE(cprs->pesquisa->udata->isChecked());
    ASSERT_EQ(cprs->cpr().recordCount(), 1);
    EXPECT_EQ(cprs->cpr().value(t("Cpr_ident")).toInt(), doBoleto);
    cprs->hide();
    // Deleted by the test itself, so that no open receivables window is carried over into the next
    // one.
    delete cprs;
    ui_common::unregisterScreen(t("TForm_cpr"));
}

// The invoice buttons of tab "NF", one slip per invoice: each check's
// message in order, the question of the download, and what reaches the
// invoices' services; a double click opens the register on the number.
TEST_P(AcoesGerenciador, TheInvoiceTabsButtonsCheckTheInvoiceFirst)
{
    // The test keeps its own shared pointers, as it has to read the recorded calls after the
    // services have been handed to the registry.
    auto docs = std::make_shared<DocumentosNFSeSubstituto>();
    auto impressao = std::make_shared<ImpressaoNFSeSubstituta>();
    core::installService<core::DocumentosNFSe>(docs);
    core::installService<core::ImpressaoNFSe>(impressao);
    ui_common::registerScreen(t("TForm_Notaf"), [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        // Created without a parent, which makes it a top-level window; the end of the test finds
        // it that way and deletes it.
        return new NotafSubstituta;
    });
    NotafSubstituta::procuradas.clear();
    // The slip of an invoice: its NFS-e and RPS numbers, with or without a stored XML.
    const auto comNota = [this](const char* numero, const char* nfse, const char* rps, bool xml) {
        const int b = boleto("BRA", 0, 1);
        // A missing NFS-e or RPS number is stored as an empty string, not as NULL, so the buttons
        // have to treat the empty text as no number.
        db().exec(t("INSERT INTO Rirod_NotaF (Numero, Cliente, Valor, Numero_NFSE, rps_NumRPS, Status) VALUES (:n, 'C1', 150.25, "
                    ":f, :r, 1)"),
                  {{t("n"), t(numero)}, {t("f"), t(nfse)}, {t("r"), t(rps)}});
        db().exec(t("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_nf) VALUES (:b, :n)"), {{t("b"), b}, {t("n"), t(numero)}});
        if (xml)
            db().exec(t("INSERT INTO Rirod_NFSe_XML (codigo_nfse, numero_nfse, XML) VALUES (:n, :f, :x)"),
                      {{t("n"), t(numero)}, {t("f"), t(nfse)}, {t("x"), t("<Nfse numero=\"") + t(nfse) + t("\"/>")}});
        return b;
    };
    // Five slips for the cases the buttons tell apart: no invoice, an invoice with XML, one
    // without an RPS number, one without an NFS-e number, and one with both numbers but no XML.
    const int semNota = boleto("BRA", 0, 1);
    const int comXml = comNota("61", "2027061", "61", true);
    const int semRps = comNota("62", "2027062", "", false);
    const int naoEnviada = comNota("63", "", "63", false);
    const int semXml = comNota("64", "2027064", "64", false);
    auto* w = abre({});
    const QString pergunta = t("Deseja realmente recuperar o XML, lembrando que este processo necessita do certificado digital ?");
    const QString semArquivo = t("Não foi possível encontrar o XML !");
    const QString semNumeros = t("Não foi possível localizar o número e RPS da NFSe !");
    const QString naoEnviadaMsg = t("NFSe não enviada para a Prefeitura !");
    // The download needs both numbers, printing the NFS-e number alone, so semRps is refused by
    // the first and printed by the second; viewing needs a stored XML. The order matters for
    // semXml: No has to come before Yes, because Yes stores an XML and a later download would be
    // refused.
    const struct {
        int boleto;
        const char* botao;
        ui::Answer resposta;
        QStringList mensagens;
        QStringList chamadas;
    } casos[] = {
        {semNota, "btnDownloadXML", ui::Answer::Yes, {}, {}},
        {comXml, "btnDownloadXML", ui::Answer::Yes, {t("NF já tem XML !")}, {}},
        {semRps, "btnDownloadXML", ui::Answer::Yes, {semNumeros}, {}},
        {naoEnviada, "btnDownloadXML", ui::Answer::Yes, {semNumeros}, {}},
        {semXml, "btnDownloadXML", ui::Answer::No, {pergunta}, {}},
        {semXml, "btnDownloadXML", ui::Answer::Yes, {pergunta}, {t("Recupera 64")}},
        {semNota, "btnVisualizarXML", ui::Answer::Yes, {semArquivo}, {}},
        {semRps, "btnVisualizarXML", ui::Answer::Yes, {semArquivo}, {}},
        {naoEnviada, "btnVisualizarXML", ui::Answer::Yes, {semArquivo}, {}},
        {comXml, "btnVisualizarXML", ui::Answer::Yes, {}, {t("Visualiza 61/2027061")}},
        {semNota, "btnImprimirNFSe", ui::Answer::Yes, {naoEnviadaMsg}, {}},
        {naoEnviada, "btnImprimirNFSe", ui::Answer::Yes, {naoEnviadaMsg}, {}},
        {semRps, "btnImprimirNFSe", ui::Answer::Yes, {}, {t("Imprime 62")}},
    };
    w->pgcPrincipal->setCurrentWidget(w->pgcDados);
    for (const auto& c : casos) {
        const std::string caso = std::string(c.botao) + " " + std::to_string(c.boleto);
        seleciona(w, {c.boleto});
        w->pgcDados->setCurrentWidget(w->pgcDados->tsNF);
        prompts.clear();
        docs->chamadas.clear();
        impressao->impressas.clear();
        // The answer is used just where the first expected message is the question; in the other
        // rows the column has no effect. value(0) gives an empty text for an empty list, so cases
        // without messages are covered too.
        if (c.mensagens.value(0) == pergunta) prompts.answer(c.resposta);
        ASSERT_TRUE(click(w, t(c.botao))) << caso;
        EXPECT_EQ(prompts.texts().join(t(" | ")).toStdString(), c.mensagens.join(t(" | ")).toStdString()) << caso;
        // Joins the calls to both services into one list, so a case also fails when its button
        // reaches the wrong service.
        QStringList chamadas = docs->chamadas;
        for (const QString& n : impressao->impressas) chamadas << t("Imprime ") + n;
        EXPECT_EQ(chamadas.join(t(" | ")).toStdString(), c.chamadas.join(t(" | ")).toStdString()) << caso;
        if (c.mensagens.value(0) == pergunta) EXPECT_EQ(prompts.records().at(0).caption, t("** ATENÇÃO **")) << caso;
        // The recovered XML shows in the tab read again after the download.
        if (!c.chamadas.isEmpty() && c.chamadas.first().startsWith(t("Recupera"))) {
            // Stops the test before the next line reads through an empty result.
            ASSERT_TRUE(w->pgcDados->notaAtual());
            EXPECT_TRUE(w->pgcDados->notaAtual()->temXml);
        }
    }
    // The stored XML in the tab's pane.
    seleciona(w, {comXml});
    w->pgcDados->setCurrentWidget(w->pgcDados->tsNF);
    // The loop has already shown the pane for this slip, so it must have been hidden again when
    // other slips were selected. isVisibleTo asks about the pane within its page, whether or not
    // the window itself is on screen.
    EXPECT_FALSE(w->pgcDados->memXmlNF->isVisibleTo(w->pgcDados));
    ASSERT_TRUE(click(w, t("btnVisualizarXML")));
    EXPECT_TRUE(w->pgcDados->memXmlNF->isVisibleTo(w->pgcDados));
    EXPECT_EQ(w->pgcDados->memXmlNF->toPlainText(), t("<Nfse numero=\"2027061\"/>"));

    prompts.clear();
    duploCliqueGerenciador(w->pgcDados->grdNF);
    // The register is searched by the invoice's own number 61, not by its NFS-e number 2027061.
    EXPECT_EQ(NotafSubstituta::procuradas, QStringList{t("61")});
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    // topLevelWidgets() returns a copy of the list, so deleting the window inside the loop does
    // not disturb the iteration.
    for (QWidget* j : QApplication::topLevelWidgets())
        if (dynamic_cast<NotafSubstituta*>(j)) {
            EXPECT_TRUE(j->isVisible());
            delete j;
        }
    ui_common::unregisterScreen(t("TForm_Notaf"));
    // Installing null takes the services out again, so later tests in this process do not reach
    // these two objects.
    core::installService<core::DocumentosNFSe>(nullptr);
    core::installService<core::ImpressaoNFSe>(nullptr);
}

LAVRIX_INSTANTIATE_DB_TEST(AcoesGerenciador);

} // namespace lavrix::bankslips::acoesgerenciador_test
