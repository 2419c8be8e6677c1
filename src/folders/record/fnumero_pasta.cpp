/*
 * Gives folders their numbers and tells whether a folder key is already used. The mask logic
 * itself lives in the core numbering routines. The functions here take values from the caller or
 * the record, pass them on and hand back or store the result. Numerar and NumeraReferenciaCliente
 * only change the record in memory, so the values reach the database when the record is saved. The
 * saves of this folder record use ValidaCodigoComp to test a key before writing it.
 */
#include "folders/record/fnumero_pasta.h"

#include "core/routines/numeracaopasta.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "folders/data/dadospasta.h"
#include "folders/record/tpastas.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

namespace {
using ::lavrix::text::texto;
} // namespace

bool FNumero_pasta(db::Database& db, QString& cliente, QString& numero, const QString& tipoProjeto, const QString& uf,
                   const QString& tribunal, const QString& setor)
{
    QString mensagem;
    return core::GeraNumeroPasta(db, cliente, numero, mensagem, core::DadosPasta{tipoProjeto, uf, tribunal, setor},
                                 false);
}

bool FNumero_pasta(QString& cliente, QString& numero, const QString& tipoProjeto, const QString& uf,
                   const QString& tribunal, const QString& setor)
{
    return FNumero_pasta(core::database(), cliente, numero, tipoProjeto, uf, tribunal, setor);
}

bool ValidaCodigoComp(db::Database& db, const QString& chave)
{
    return core::ExisteRegistroTabela(db, QStringLiteral("Rirod_Pastas"), QStringLiteral("Codigo_Comp"), chave);
}

bool ValidaCodigoComp(const QString& chave) { return ValidaCodigoComp(core::database(), chave); }

bool Numerar(Tpastas& pasta)
{
    // Only a folder being inserted is numbered; a stored folder keeps its key.
    if (pasta.state() != db::DataSetState::Insert) return false;
    db::Database db = pasta.database();
    // Goes in as the client code and comes back as the folder code, so the Cliente field itself is
    // not changed.
    QString codigo = texto(pasta.value(QStringLiteral("Cliente")));
    QString numero;
    if (!core::NumeraPastaMascara(db, codigo, numero,
                                  core::DadosPasta{texto(pasta.value(QStringLiteral("TipoP"))),
                                                   texto(pasta.value(QStringLiteral("UF"))),
                                                   texto(pasta.value(QStringLiteral("Tribunal"))),
                                                   texto(pasta.value(QStringLiteral("Setor")))}))
        return false;
    pasta.setValue(QStringLiteral("Codigo"), codigo);
    pasta.setValue(QStringLiteral("Numero"), numero);
    // Code "AB" with number "12" gives "AB-12". The saves build the key the same way for their
    // free-key test, so the format has to change in all of them together.
    pasta.setValue(QStringLiteral("Codigo_Comp"), codigo + QLatin1Char('-') + numero);
    return true;
}

QString ProximaReferenciaCliente(db::Database& db)
{
    const qint64 maior = dados::maiorReferenciaCliente(db);
    // A greatest reference of 41 gives "42".
    return maior != 0 ? QString::number(maior + 1) : QStringLiteral("1");
}

void NumeraReferenciaCliente(Tpastas& pasta)
{
    if (!pasta.isActive()) return;
    // edit() fires the record's beforeEdit, where the unit check may refuse before anything is
    // written to the field.
    if (!pasta.isEditing()) pasta.edit();
    db::Database db = pasta.database();
    pasta.setValue(QStringLiteral("RefCliente"), ProximaReferenciaCliente(db));
}

} // namespace lavrix::folders
