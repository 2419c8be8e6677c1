/*
 * Answers small questions for screens through the session's database: IN conditions, next numbers,
 * descriptions and captions. The queries read afresh on each call. The captions are the one shared
 * state: Labels replaces them as a whole from the installation code, and legendas returns a
 * reference to that same object.
 */
#include "core/datamodule/consultasdados.h"
#include "core/routines/ajustecore.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QVariantList>
#include <stdexcept>

namespace lavrix::core {

namespace {
using ::lavrix::text::s;

void exigeIdentificador(const QString& nome)
{
    // Table and field names cannot be bound as parameters, so they are checked before they are
    // placed in the SQL text.
    if (!db::isIdentifier(nome)) throw std::invalid_argument("nome de tabela ou campo inválido: " + nome.toStdString());
}

int proximo(const QString& tabela, const QString& campo)
{
    exigeIdentificador(tabela);
    exigeIdentificador(campo);
    const QVariant maximo = database().scalar(s("SELECT MAX(%1) FROM %2").arg(campo, tabela));
    // MAX over an empty table is null and gives 1; a largest value of 41 gives 42.
    return maximo.isNull() ? 1 : maximo.toInt() + 1;
}

QString descricaoTipo(const QString& codigo)
{
    return database().scalar(s("SELECT Descricao FROM Rirod_Tipolan WHERE Codigo = :c"), {{s("c"), codigo}}).toString();
}
} // namespace

db::SqlCondition MultiWhere(const QStringList& valores, const QString& prefixo, const QString& campo, bool numerico)
{
    QVariantList lista;
    for (const QString& v : valores) {
        if (v.isEmpty()) continue;
        if (!numerico) {
            lista << v;
            continue;
        }
        bool ok = false;
        const qlonglong n = v.trimmed().toLongLong(&ok);
        // One bad value rejects the whole selection, rather than silently narrowing it. Blanks
        // around a number are accepted, so " 12 " is 12.
        if (!ok) throw std::invalid_argument("'" + v.toStdString() + "' não é um valor inteiro válido");
        lista << n;
    }
    if (lista.isEmpty()) return {};
    return db::SqlCondition::in(prefixo + campo, lista);
}

int Numera(const QString& tabela) { return proximo(tabela, s("Numero")); }

int DescobreMaximo(const QString& tabela, const QString& campo) { return proximo(tabela, campo); }

QString DescobreSetor(const QString& cliente)
{
    return database().scalar(s("SELECT setor FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}}).toString();
}

// For "1.02.03" the first dot is passed over, the second reads "1.02." and the last step reads the
// whole code, giving two descriptions. For "1.02." the loop has already read the whole code. "1."
// has only the skipped dot, so it is read after the loop. Levels without a description leave no
// gap in the path.
QString DescricaoTipoLan(const QString& codigo)
{
    QStringList partes;
    bool primeiro = true;
    bool inteiroLido = false;
    for (int i = 0; i < codigo.size(); ++i) {
        if (codigo.at(i) != QLatin1Char('.')) continue;
        if (primeiro) {
            primeiro = false;
            continue;
        }
        const QString nivel = codigo.left(i + 1);
        inteiroLido = nivel.size() == codigo.size();
        const QString d = descricaoTipo(nivel);
        if (!d.isEmpty()) partes << d;
    }
    // A group code ending in "." was read as its last level already.
    if (!inteiroLido) {
        const QString d = descricaoTipo(codigo);
        if (!d.isEmpty()) partes << d;
    }
    return partes.join(s(" - "));
}

QString DescobreCampoConfig(const QString& legenda)
{
    db::Query q = database().select(s("SELECT CampoConfig1Nome, CampoConfig2Nome, CampoConfig3Nome FROM Rirod_Default_"));
    if (!q.next()) return {};
    // Only the stored caption is lowered, so the caller must pass the argument in lower case.
    for (int i = 0; i < 3; ++i)
        if (q.value(i).toString().toLower() == legenda) return s("Config") + QString::number(i + 1);
    return {};
}

LegendasValor legendasValor(const QString& instalacao)
{
    LegendasValor l{s("Valor Provável"),         s("Valor Arbitrado"), s("Valor Final"),
                    s("Possib. Perda"),          s("Possibilidade de Perda"), s("Prob. Perda"),
                    s("Probabilidade de Perda"), s("Chances de Perda")};
    // The first matching difference wins; captions that a branch does not set keep their standard
    // text.
    if (TemAjusteCore(instalacao, DiferencaCore::LegendasValorPedido)) {
        l.valorProvavel = s("Valor Pedido");
        l.valorArbitrado = s("Valor Estimado");
        l.valorFinal = s("V. Condenação");
    } else if (TemAjusteCore(instalacao, DiferencaCore::LegendasValorPrognostico)) {
        l.valorArbitrado = s("Valor envolvido");
        l.valorFinal = s("Valor pago");
        for (QString* t : {&l.possibPerdaCurta, &l.possibPerdaLonga, &l.probPerdaCurta, &l.probPerdaLonga, &l.chancesPerda})
            *t = s("Prognóstico");
    }
    return l;
}

namespace {
LegendasValor& atuais()
{
    static LegendasValor l = legendasValor({});
    return l;
}
} // namespace

void Labels() { atuais() = legendasValor(datamGer().instalacao()); }

const LegendasValor& legendas() { return atuais(); }

} // namespace lavrix::core
