#include "bankslips/rules/bancos/registrobancos.h"

#include "bankslips/rules/bancos/bancobradesco.h"
#include "bankslips/rules/bancos/bancodobrasil.h"
#include "bankslips/rules/bancos/bancoitau.h"
#include "bankslips/rules/bancos/bancosantander.h"

namespace lavrix::bankslips {

const QList<int>& RegistroBancos::bancosCobranca()
{
    static const QList<int> bancos{1, 4, 21, 33, 41, 70, 104, 237, 341, 389, 399, 422, 748, 756};
    return bancos;
}

std::optional<int> RegistroBancos::numeroBanco(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > 9) return std::nullopt;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    return t.toInt();
}

const RegistroBancos& RegistroBancos::programa()
{
    // The banks join as their rules are built.
    static const RegistroBancos registro({
        {1, RegrasBancoDoBrasil},
        {33, RegrasSantander},
        {237, RegrasBradesco},
        {341, RegrasItau},
    });
    return registro;
}

RegistroBancos::RegistroBancos(const QList<std::pair<int, Fabrica>>& bancos)
{
    for (const auto& [numero, fabrica] : bancos)
        if (bancosCobranca().contains(numero) && fabrica) m_fabricas.insert(numero, fabrica);
}

std::unique_ptr<RegrasBanco> RegistroBancos::regras(int numero) const
{
    const auto f = m_fabricas.constFind(numero);
    return f == m_fabricas.constEnd() ? nullptr : (*f)();
}

std::unique_ptr<RegrasBanco> RegistroBancos::regras(const QString& numero) const
{
    const std::optional<int> n = numeroBanco(numero);
    return n ? regras(*n) : nullptr;
}

bool RegistroBancos::temRegras(const QString& numero) const
{
    const std::optional<int> n = numeroBanco(numero);
    return n && m_fabricas.contains(*n);
}

} // namespace lavrix::bankslips
