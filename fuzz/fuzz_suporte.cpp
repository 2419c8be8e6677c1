// The support desk's pending entries: one entry per input line, its fields
// separated by tabs in the order of LinhaSuporte (numbers and ISO dates as
// text), imported into an empty database (rolled back after each input).
#include "fuzzdb.h"
#include "timesheets/rules/importacaosuporte.h"

using namespace lavrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    db::Database& b = fuzz::banco();
    std::vector<timesheets::LinhaSuporte> linhas;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& l : texto.split(QLatin1Char('\n'))) {
        const QStringList c = l.split(QLatin1Char('\t'));
        timesheets::LinhaSuporte s;
        s.codigo = c.value(0).toInt();
        s.codPedido = c.value(1).toInt();
        s.nome = c.value(2);
        s.advogado = c.value(3);
        s.data = QDateTime::fromString(c.value(4), Qt::ISODate);
        s.descricao = c.value(5);
        s.dataInicio = QDateTime::fromString(c.value(6), Qt::ISODate);
        s.dataFim = QDateTime::fromString(c.value(7), Qt::ISODate);
        s.projeto = c.value(8);
        s.tipoServico = c.value(9);
        s.cliente = c.value(10);
        s.setor = c.value(11);
        s.solicitante = c.value(12);
        linhas.push_back(s);
        if (linhas.size() >= 64) break;
    }
    timesheets::ContextoSuporte ctx;
    ctx.usuario = {QStringLiteral("U1"), QStringLiteral("ADV")};
    ctx.agora = QDateTime(QDate(2024, 5, 6), QTime(10, 0));
    ctx.setorPadrao = QStringLiteral("SET");
    db::Transaction t(b);
    (void)timesheets::ImportaSuporte(b, linhas, ctx);
    t.rollback();
    return 0;
}
