// The collection return viewer on both engines: its checks, a Bradesco
// CNAB 400 return read whatever the layout radio shows, a second file
// replacing the text, a file without titles, files of no known layout, and
// the report saved beside the file under the day's name.
#include "retornobradescoteste.h"
#include "support/screentest.h"

#include "bankslips/rules/retornobancario.h"
#include "bankslips/screens/tfrmretornobancario.h"
#include "ui_common/shellopen.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace lavrix::bankslips::tfrmretornobancario_test {

namespace {
// Tests the reading of bank return files at two levels: the function that takes the layout and
// bank from a first line, and the screen that shows a chosen file as text and saves that text. The
// screen tests share a fixture with one bank account, a temporary folder and a hook that collects
// the paths the screen asks to open. They work through the widgets, path first and then the
// button, and judge the outcome by the prompts, the text box and the saved file.
QString rb(const char* x) { return QString::fromUtf8(x); }
} // namespace

TEST(RetornoBancarioLeitura, TheFirstLineTellsTheLayoutAndTheBank)
{
    // A blank line of 240 characters with two fields filled: the bank in the first three, and "2"
    // at index 142, which is position 143 counted from one. The replacements keep the length at
    // 240.
    QString l240(240, QLatin1Char(' '));
    l240.replace(0, 3, rb("104"));
    l240[142] = QLatin1Char('2');
    const Resultado<CabecalhoRetorno> c240 = ReconheceRetornoCobranca(l240);
    ASSERT_TRUE(c240);
    EXPECT_EQ(c240->layout, LayoutArquivo::Cnab240);
    EXPECT_EQ(c240->banco, rb("104"));
    const Resultado<CabecalhoRetorno> c400 = ReconheceRetornoCobranca(retornoteste::cabecalhoRetornoBradesco());
    ASSERT_TRUE(c400);
    EXPECT_EQ(c400->layout, LayoutArquivo::Cnab400);
    EXPECT_EQ(c400->banco, rb("237"));
    // A remittance (position 143 "1"), another 400 header, a short line.
    QString remessa = l240;
    remessa[142] = QLatin1Char('1');
    // REMESSA is as long as the seven characters it overwrites, so the header keeps its length and
    // the word alone makes the difference. The last line has the right opening but just nine
    // characters.
    for (const QString& l : {remessa, retornoteste::cabecalhoRetornoBradesco().replace(2, 7, rb("REMESSA")), rb("02RETORNO")})
        EXPECT_FALSE(ReconheceRetornoCobranca(l));
    // The name is the whole path of the return, extension included, with RelatorioCNAB and the day
    // as ddMMyyyy added: 15 May 2024 gives 15052024.
    EXPECT_EQ(ArquivoRelatorioRetorno(rb("/ret/CB0105.RET"), QDate(2024, 5, 15)), rb("/ret/CB0105.RETRelatorioCNAB15052024.Txt"));
}

class TelaRetornoBancario : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base set-up returns from that function alone, so it has
        // to be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec(rb("INSERT INTO Rirod_Banco (Codigo, Descricao, b_numerobanco, b_agencia, b_conta, ger_boleto) VALUES "
                     "('BRA', 'Bradesco Centro', '237', '5555', '11111', 0)"));
        // Stands in for opening the report: the path is recorded and true reports success to the
        // screen.
        ui_common::setAbreArquivoHook([this](const QString& f) {
            m_abertos << f;
            return true;
        });
        m_tela = std::make_unique<TFrmRetornoBancario>();
        m_tela->show();
    }
    void TearDown() override
    {
        // The screen is destroyed while the hook and the base fixture are still in place. Clearing
        // the hook then drops a lambda that holds a pointer to this fixture.
        m_tela.reset();
        ui_common::setAbreArquivoHook({});
        ScreenTest::TearDown();
    }
    QString arquivo(const char* nome) { return m_dir.filePath(rb(nome)); }
    void le(const QString& caminho)
    {
        m_tela->edtArquivo->setText(caminho);
        m_tela->btnLerRetorno->click();
    }
    QTemporaryDir m_dir;
    QStringList m_abertos;
    std::unique_ptr<TFrmRetornoBancario> m_tela;
};

TEST_P(TelaRetornoBancario, ReadsABradescoReturnWhateverTheRadioShowsAndSavesItsReport)
{
    using retornoteste::TituloRetornoBradesco;
    const QString ret = arquivo("CB1203.RET");
    // Amounts are digits with two implied decimals and dates are ddMMyy, so "0000000015025" must
    // show as 150,25 and "130327" as 13/03/2027. The second title carries a zero amount and a date
    // of zeros, which must not stop the reading.
    retornoteste::gravaTitulosRetornoBradesco(
        ret, {TituloRetornoBradesco{"000000000770", "06", "100327", "0000000015025", "0000000015025", "130327", "120327", "F77"},
              TituloRetornoBradesco{"000000000781", "02", "150427", "0000000020000", "0000000000000", "000000", "120327", "F78"}});
    EXPECT_EQ(m_tela->windowTitle(), rb("Retorno Bancario"));
    EXPECT_FALSE(m_tela->btnAtualizaCPR->isEnabled());
    EXPECT_FALSE(m_tela->rgpLayout->isEnabled());
    EXPECT_TRUE(m_tela->rbCnab400->isChecked());

    // No account chosen, even with a file.
    le(ret);
    EXPECT_EQ(prompts.lastText(), rb("Atenção: Banco não Selecionado!"));
    EXPECT_TRUE(m_tela->memDados->toPlainText().isEmpty());
    m_tela->cbxBanco->setCurrentIndex(0);
    // With an account chosen the same click gets as far as the path check, and nada.ret was never
    // written.
    le(arquivo("nada.ret"));
    EXPECT_EQ(prompts.lastText(), rb("Atenção: Caminho do Arquivo não é Valido"));

    // The group is disabled for the user, but code can still switch the radio. It is set against
    // the CNAB 400 file on purpose, and the text must still say CNAB400.
    m_tela->rbCnab240->setChecked(true);
    prompts.clear();
    le(ret);
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join('|').toStdString();
    const QString texto = m_tela->memDados->toPlainText();
    for (const char* e : {"CB1203.RET", "12/03/2027", "CNAB400", "Retorno", "Títulos:                2", "Carteira:               009",
                          "F77", "150,25", "13/03/2027", "10/03/2027", "F78", "200,00", "12345678000195"})
        EXPECT_TRUE(texto.contains(rb(e))) << e << "\n" << texto.toStdString();

    // A header and a trailer: no titles, no error; the text is replaced.
    const QString vazio = arquivo("CB1303.RET");
    retornoteste::gravaTitulosRetornoBradesco(vazio, {}, "130327");
    le(vazio);
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_TRUE(m_tela->memDados->toPlainText().contains(rb("Títulos:                0")));
    EXPECT_FALSE(m_tela->memDados->toPlainText().contains(rb("F77")));

    m_tela->btnRelatorio->click();
    const QString relatorio = vazio + rb("RelatorioCNAB") + QDate::currentDate().toString(rb("ddMMyyyy")) + rb(".Txt");
    EXPECT_EQ(m_abertos, QStringList({relatorio}));
    QFile f(relatorio);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is read back as UTF-8, and trimming both sides leaves line ends at the edges out of
    // the comparison.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).trimmed(), m_tela->memDados->toPlainText().trimmed());
}

TEST_P(TelaRetornoBancario, FilesOfNoKnownLayoutOrBankReachTheErrorPathAndKeepTheText)
{
    m_tela->cbxBanco->setCurrentIndex(0);
    const QString ret = arquivo("CB1203.RET");
    // Even a return without titles produces text, which gives the failing reads below something to
    // preserve.
    retornoteste::gravaTitulosRetornoBradesco(ret, {});
    le(ret);
    const QString antes = m_tela->memDados->toPlainText();
    ASSERT_FALSE(antes.isEmpty());
    struct Caso {
        const char* nome;
        QString primeira;
        const char* mensagem;
    };
    // The first header no longer says it is a return; the second still does, but names bank 999,
    // and the message has to name that bank.
    const Caso casos[] = {
        {"remessa.txt", retornoteste::cabecalhoRetornoBradesco().replace(2, 7, rb("REMESSA")), "não é um retorno de cobrança"},
        {"banco999.ret", retornoteste::cabecalhoRetornoBradesco("120327", "999BANCO"), "para o banco 999"},
    };
    for (const Caso& c : casos) {
        retornoteste::gravaRetornoBradesco(arquivo(c.nome), {c.primeira, retornoteste::trailerRetornoBradesco(2)});
        prompts.clear();
        le(arquivo(c.nome));
        EXPECT_TRUE(prompts.lastText().contains(rb(c.mensagem))) << prompts.lastText().toStdString();
        EXPECT_EQ(m_tela->memDados->toPlainText(), antes);
    }
    // Saving beside a folder that does not exist fails silently.
    m_tela->edtArquivo->setText(arquivo("naoexiste/CB.RET"));
    prompts.clear();
    m_tela->btnRelatorio->click();
    EXPECT_TRUE(prompts.records().isEmpty());
    // The hook was never reached, so a failed save does not go on to open a report.
    EXPECT_TRUE(m_abertos.isEmpty());
}

LAVRIX_INSTANTIATE_DB_TEST(TelaRetornoBancario);

} // namespace lavrix::bankslips::tfrmretornobancario_test
