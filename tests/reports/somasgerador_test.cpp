// The loss-possibility claim texts and the summed corrected object value of
// a folder by the five setting cases, over an index table of the test's own.
#include "reports/rules/somasgerador.h"

#include <gtest/gtest.h>

namespace lavrix::test {
namespace {

using namespace reports;

// IDX multiplies by 1.21 whatever the dates; any other index has no value.
class IndicesSomas : public folders::FonteIndices {
public:
    std::optional<Currency> corrige(const QDate&, const QDate&, const QString& indice, Currency valor) override
    {
        // The match is on the prefix, so the empty code and "XYZ" used below get nullopt, which is
        // how a case obtains an index without a value.
        if (indice.startsWith(QLatin1String("IDX"))) return Currency::fromDouble(valor.toDouble() * 1.21);
        return std::nullopt;
    }
    QDate ultimaData(const QString&) override { return QDate(2030, 1, 1); }
    folders::RegraJurosIndice regra(const QString&) override { return {}; }
};

TEST(SomasGerador, TextosDoValorDaCausa)
{
    IndicesSomas idx;
    const QDate cad(2020, 1, 1), hoje(2021, 1, 1);
    struct Caso {
        const char* nome;
        QVariant valor;
        const char* indice;
        const char* semCorrigir;
        const char* corrigido;
        const char* real;
    };
    // A null value and a zero part ways only in the corrected text: null gives "Índice não
    // informado" although the index is IDX, zero gives "R$ 0,00". 1234.50 × 1.21 is 1493.745,
    // expected as 1493.75. Where no correction is found, the real value is 0.00 and not the
    // uncorrected 10.
    const Caso casos[] = {
        {"nulo", QVariant(), "IDX", "Não informado", "Índice não informado", "0.00"},
        {"zero", Currency().toVariant(), "IDX", "Não informado", "R$ 0,00", "0.00"},
        {"com índice", Currency::fromDouble(1234.5).toVariant(), "IDX", "R$ 1.234,50", "R$ 1.493,75", "1493.75"},
        {"sem índice", Currency::fromDouble(10).toVariant(), "", "R$ 10,00", "Índice não informado", "0.00"},
        {"índice sem valores", Currency::fromDouble(10).toVariant(), "XYZ", "R$ 10,00", "Índice não informado", "0.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TextosValorCausa t = TextosValorCausaLegado(c.valor, cad, QString::fromLatin1(c.indice), idx, hoje);
        // The literals hold accented letters in UTF-8, so they have to be decoded as such; reading
        // them as Latin-1 would break "Não".
        EXPECT_EQ(t.Valor_SemCorrigir, QString::fromUtf8(c.semCorrigir));
        EXPECT_EQ(t.Valor_Corrigido, QString::fromUtf8(c.corrigido));
        EXPECT_EQ(t.ValorCorrigidoReal.toString(), c.real);
    }
}

TEST(SomasGerador, SomaValorCorrigidoObjetosPelosAjustes)
{
    IndicesSomas idx;
    const QDate ref(2020, 1, 1), data(2021, 1, 1);
    // The object's own value (100) and its detail entry (200) differ, so the total shows which of
    // the two was summed.
    ObjetoSomaPasta o1;
    o1.id = 1;
    o1.valorObj = Currency::fromDouble(100);
    o1.referencia = ref;
    o1.indice = "IDX";
    folders::DadosValorObjeto e;
    e.principal = Currency::fromDouble(200);
    e.indice = "IDX";
    e.dtCorrecao = ref;
    o1.entradas = {e};
    ObjetoSomaPasta o2;
    o2.id = 2;
    o2.valorObj = Currency::fromDouble(10);
    o2.referencia = ref;
    o2.percentual = true;
    const std::vector<ObjetoSomaPasta> objetos{o1, o2};
    // The value for the percentage object. It answers for id 2 only, so o1 has to be summed from
    // its own data.
    const auto percentual = [](int id) -> std::optional<Currency> {
        if (id == 2) return Currency::fromDouble(50);
        return std::nullopt;
    };
    struct Caso {
        const char* nome;
        AjustesSomaObjetos ajustes;
        QDate referenciaPasta;
        const char* esperado;
    };
    // The first flag off gives zero whatever the others say. With details on, only the entry
    // counts: 200 × 1.21 = 242, and o2, without entries, adds nothing. Automatic without details:
    // 100 × 1.21 + 50 from the callback, uncorrected, = 171. With neither, the folder's index and
    // date apply to both plain values: (100 + 10) × 1.21 = 133.10, or zero when the folder has no
    // date.
    const Caso casos[] = {
        {"desligado", {false, true, true}, ref, "0.00"},
        {"automática com detalhes", {true, true, true}, ref, "242.00"},
        {"automática sem detalhes", {true, true, false}, ref, "171.00"},
        {"detalhes sem automática", {true, false, true}, ref, "242.00"},
        {"nenhum: índice da pasta", {true, false, false}, ref, "133.10"},
        {"nenhum: pasta sem data de referência", {true, false, false}, QDate(), "0.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(SomaValorCorrigidoObjetos(c.ajustes, objetos, c.referenciaPasta, "IDX", data, idx, percentual).toString(),
                  c.esperado);
    }
    // Half a cent goes up to the next cent.
    EXPECT_EQ(SomaValorCorrigidoHonorarios(Currency::fromDouble(10.005)).toString(), "10.01");
}

} // namespace
} // namespace lavrix::test
