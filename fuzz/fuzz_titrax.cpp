// The handheld tracker's text export, imported whole into an empty database
// (rolled back after each input).
#include "fuzzdb.h"
#include "timesheets/rules/importacaotitrax.h"

using namespace lavrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    db::Database& b = fuzz::banco();
    timesheets::PedidoTitrax p;
    p.caminho = fuzz::escreve(QStringLiteral("titrax.txt"), reinterpret_cast<const char*>(data), size);
    p.advogado = QStringLiteral("ADV");
    p.setor = QStringLiteral("SET");
    p.tipo = QStringLiteral("TIPO");
    p.usuario = {QStringLiteral("U1"), QStringLiteral("ADV")};
    p.agora = QDateTime(QDate(2024, 5, 6), QTime(10, 0));
    db::Transaction t(b);
    (void)timesheets::ImportaTitrax(b, p);
    t.rollback();
    return 0;
}
