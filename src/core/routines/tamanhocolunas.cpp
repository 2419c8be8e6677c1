#include "core/routines/tamanhocolunas.h"

#include "core/routines/safesave.h"
#include "platform/money/currency.h"

namespace lavrix::core {

namespace {

// Whether the amount fits a decimal column of that many digits and decimals.
bool cabeNoDecimal(Currency v, int precisao, int escala)
{
    const int inteiros = precisao - escala;
    if (precisao <= 0 || inteiros + Currency::Decimals > 18) return true;
    std::int64_t limite = Currency::Scale;
    for (int i = 0; i < inteiros; ++i) limite *= 10;
    return v.raw() > -limite && v.raw() < limite;
}

// The refusal of a value that does not fit a column of these limits.
std::optional<QString> recusaValor(const ValorColuna& v, int tamanho, int precisao, int escala)
{
    if (v.valor.metaType() == QMetaType::fromType<Currency>()) {
        const Currency valor = v.valor.value<Currency>();
        if (!cabeNoDecimal(valor, precisao, escala))
            return QStringLiteral("O campo %1 (%2) passa do maior valor que a coluna aceita.").arg(v.coluna, valor.toBr(2));
        return std::nullopt;
    }
    if (tamanho <= 0) return std::nullopt;
    const QString texto = v.valor.toString();
    if (texto.size() <= tamanho) return std::nullopt;
    // A hostile value may be megabytes long: the message shows its start.
    const QString mostrado = texto.size() > 40 ? texto.left(40) + QStringLiteral("...") : texto;
    return QStringLiteral("O campo %1 (\"%2\") tem %3 caracteres; o máximo é %4.").arg(v.coluna, mostrado).arg(texto.size()).arg(tamanho);
}

} // namespace

std::optional<QString> ValorForaDaColuna(db::Database& db, const QString& tabela, const QList<ValorColuna>& valores)
{
    const QList<ColunaInfo> colunas = colunasDaTabela(db, tabela);
    for (const ValorColuna& v : valores) {
        for (const ColunaInfo& c : colunas) {
            if (c.coluna.compare(v.coluna, Qt::CaseInsensitive) != 0) continue;
            if (auto recusa = recusaValor(v, c.tamanho, c.precisao, c.escala)) return recusa;
            break;
        }
    }
    return std::nullopt;
}

LimitesColunas::LimitesColunas(db::Database& db, const QString& tabela)
{
    for (const ColunaInfo& c : colunasDaTabela(db, tabela)) {
        const QString nome = c.coluna.toLower();
        if (!m_limites.contains(nome)) m_limites.insert(nome, {c.tamanho, c.precisao, c.escala});
    }
}

namespace {

// The name in lower case as QString::toLower() gives it, written into a
// buffer the thread reuses (a check runs for every value of every row; an
// ASCII name needs no new string).
const QString& nomeMinusculoLimites(const QString& nome)
{
    thread_local QString buffer;
    const qsizetype n = nome.size();
    const char16_t* p = reinterpret_cast<const char16_t*>(nome.constData());
    for (qsizetype i = 0; i < n; ++i)
        if (p[i] >= 0x80) {
            buffer = nome.toLower();
            return buffer;
        }
    buffer.resize(n);
    char16_t* w = reinterpret_cast<char16_t*>(buffer.data());
    for (qsizetype i = 0; i < n; ++i) w[i] = p[i] >= u'A' && p[i] <= u'Z' ? char16_t(p[i] + 32) : p[i];
    return buffer;
}

} // namespace

std::optional<QString> LimitesColunas::foraDaColuna(const QList<ValorColuna>& valores) const
{
    for (const ValorColuna& v : valores) {
        const auto it = m_limites.constFind(nomeMinusculoLimites(v.coluna));
        if (it == m_limites.constEnd()) continue;
        if (auto recusa = recusaValor(v, it->tamanho, it->precisao, it->escala)) return recusa;
    }
    return std::nullopt;
}

} // namespace lavrix::core
