#include "bankslips/rules/bancos/registrobancos.h"

#include "bankslips/rules/bancos/bancobanestes.h"
#include "bankslips/rules/bancos/bancobanrisul.h"
#include "bankslips/rules/bancos/bancobradesco.h"
#include "bankslips/rules/bancos/bancobrb.h"
#include "bankslips/rules/bancos/bancocaixa.h"
#include "bankslips/rules/bancos/bancodobrasil.h"
#include "bankslips/rules/bancos/bancodonordeste.h"
#include "bankslips/rules/bancos/bancohsbc.h"
#include "bankslips/rules/bancos/bancoitau.h"
#include "bankslips/rules/bancos/bancomercantil.h"
#include "bankslips/rules/bancos/bancosafra.h"
#include "bankslips/rules/bancos/bancosantander.h"
#include "bankslips/rules/bancos/bancosicoob.h"
#include "bankslips/rules/bancos/bancosicredi.h"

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
    static const RegistroBancos registro({
        {1, RegrasBancoDoBrasil},
        {4, RegrasBancoDoNordeste},
        {21, RegrasBanestes},
        {33, RegrasSantander},
        {41, RegrasBanrisul},
        {70, RegrasBrb},
        {104, RegrasCaixa},
        {237, RegrasBradesco},
        {341, RegrasItau},
        {389, RegrasMercantil},
        {399, RegrasHsbc},
        {422, RegrasSafra},
        {748, RegrasSicredi},
        {756, RegrasSicoob},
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
