// The export file's field rules and the width of every record kind.
#include "case_intake/rules/exibicaotitulo.h"
#include "case_intake/rules/registrostitulo.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::case_intake;

namespace {

// Fixed-width fields: texts are cut or padded to their width, and a line break, "\r\n" included,
// becomes one space. Amounts are written in cents without a separator, so 1234.565 rounds to
// 1234.57 and gives "000000123457". A missing date is eight blanks, a missing amount all zeros.
TEST(CamposRegistroTitulo, TextsDatesAmountsAndNumbers)
{
    struct Caso {
        QString obtido, esperado;
    };
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const Caso casos[] = {
        {AddChar("abc", 5), "abc  "},
        {AddChar("abcdef", 4), "abcd"},
        {AddChar("a\r\nb\nc", 6), "a b c "},
        {AddChar("12", 6, '0'), "120000"},
        {AddChar("12", 6, '0', true), "000012"},
        {DevolveData(QDate(2024, 3, 5)), "05032024"},
        {DevolveData(QDate()), "        "},
        {DevolveValor(Currency::fromDouble(7.5), 12), "000000000750"},
        {DevolveValor(Currency::fromDouble(1234.565), 12), "000000123457"},
        {DevolveValor(std::nullopt, 12), "000000000000"},
        {DevolveNumero(42, 6), "000042"},
    };
    // EXPECT goes on after a mismatch, so the process-wide default locale is always set back
    // below.
    for (const Caso& c : casos) EXPECT_EQ(c.obtido, c.esperado);
    QLocale::setDefault(QLocale::c());
}

// Names, texts and the document number are made overlong, so the record length holds only if each
// is cut to its field.
TEST(CamposRegistroTitulo, EveryRecordIsFiveHundredCharacters)
{
    ProcessoTitulo p;
    p.outraParte = QString(80, 'o');
    p.tipoAcao = QString(150, 't');
    TituloExportacao t{1, p, 99, "ORIGEM", QString(30, '9')};
    for (const QString& r : {RegistroCabecalhoTitulos({QString(40, 'c'), {"SIGLA-LONGA", QString(60, 'e')}, {7, "P"}, {}, 3}),
                             RegistroTituloJ(t, 2), RegistroMovimentoJ(p, {QDate(2024, 1, 1), QString(70, 'm'), "T"}, 3),
                             RegistroAdministrativoK({1, "1", "00"}, 4), RegistroTrailerZ(5)})
        EXPECT_EQ(r.size(), kTamanhoRegistroTitulo) << r.left(2).toStdString();
}

// Unknown and missing codes alike give index -1 with nothing shown. Code 83 is known, at index 2,
// but has no date and so no label.
TEST(ExibicaoTitulo, SituationAndReturnTable)
{
    EXPECT_EQ(SituacaoTitulo("AB"), "ABERTO");
    EXPECT_EQ(SituacaoTitulo("DA"), "FAT. EM DBT. AUTOMÁTICO");
    EXPECT_EQ(SituacaoTitulo(""), "DESCONHECIDO");
    struct Caso {
        std::optional<int> codigo;
        int indice;
        bool data;
        const char* rotulo;
        bool arrecadacao, motivo;
    };
    for (const Caso& c : {Caso{81, 0, true, "Data de pagamento:", false, false},
                          Caso{82, 1, true, "Data de pagamento:", true, false}, Caso{83, 2, false, "", false, false},
                          Caso{84, 3, true, "Data de cancelamento:", false, false},
                          Caso{91, 4, true, "Data de desarrecadação:", false, true}, Caso{50, -1, false, "", false, false},
                          Caso{std::nullopt, -1, false, "", false, false}}) {
        const ExibicaoRetorno e = ExibeRetorno(c.codigo);
        EXPECT_EQ(e.indice, c.indice);
        EXPECT_EQ(e.mostraData, c.data);
        EXPECT_EQ(e.rotuloData, QString::fromUtf8(c.rotulo));
        EXPECT_EQ(e.mostraArrecadacao, c.arrecadacao);
        EXPECT_EQ(e.mostraMotivo, c.motivo);
    }
}

} // namespace
