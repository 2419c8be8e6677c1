/*
 * Rebuilds the open amounts per launch type and indents the type descriptions. AtualFluxDet
 * gathers one open amount per code and side, either read ready-made or, with a target currency,
 * added up record by record; both paths fill the same vector, so SomaPorTipoLan rolls it up
 * without knowing which one ran. Lock, reads, delete and insert share one transaction, and nothing
 * counts until its commit.
 */
#include "finance_reports/rules/fluxodet.h"

#include "finance_reports/rules/conversaomoedas.h"
#include "finance_reports/rules/detalhefluxo.h"

#include <QHash>
#include <algorithm>

namespace lavrix::finance_reports {

std::vector<LinhaFluxoDet> SomaPorTipoLan(const std::vector<std::pair<QString, QString>>& tipos,
                                          const std::vector<AbertoTipoLan>& abertos, const QString& moeda)
{
    // The open amounts per code in code order: a type's codes are the run
    // that starts where its own code would be inserted.
    std::vector<AbertoTipoLan> ordenados = abertos;
    std::sort(ordenados.begin(), ordenados.end(),
              [](const AbertoTipoLan& a, const AbertoTipoLan& b) { return a.tipolan < b.tipolan; });
    std::vector<LinhaFluxoDet> r;
    r.reserve(tipos.size());
    for (const auto& [codigo, descricao] : tipos) {
        Q_UNUSED(descricao);
        LinhaFluxoDet l;
        l.tipo = codigo;
        l.Moeda = moeda;
        auto it = std::lower_bound(ordenados.begin(), ordenados.end(), codigo,
                                   [](const AbertoTipoLan& a, const QString& c) { return a.tipolan < c; });
        // Sorting puts codes with a common beginning side by side, so the first code that doesn't
        // match ends the run. With 10 on "1.01", 5 on "1.010" and 7 on "1.02", type "1." gets 22
        // and "1.01" gets 15. An amount may thus sit in several rows, and adding the rows up would
        // count it twice.
        for (; it != ordenados.end() && it->tipolan.startsWith(codigo); ++it)
            (it->tipo == QLatin1String("P") ? l.Pagar : l.Receber) += it->aberto;
        r.push_back(l);
    }
    return r;
}

void AtualFluxDet(db::Database& db, const ParametrosFluxoDet& p)
{
    db::Transaction t(db);
    TravaFluxoDet(db);
    const auto tipos = LeTiposLanFluxoDet(db);
    const int total = int(tipos.size()) + 5;
    if (p.progresso) p.progresso(1, total);
    ApagaFluxoDet(db);

    std::vector<AbertoTipoLan> abertos;
    const QString moeda = p.multiplasMoedas ? p.moeda.trimmed() : QString();
    if (!moeda.isEmpty()) {
        // Each open record in the chosen currency, less its converted payments.
        const QDate hoje = p.hoje.isValid() ? p.hoje : QDate::currentDate();
        ConversorMoedas conv(db);
        // Holds positions in abertos, not pointers, because push_back may move the elements.
        QHash<QString, std::size_t> porChave;
        for (const RegistroFluxoDet& r : LeRegistrosFluxoDet(db, p.filtro)) {
            const Currency valor = valorConvertidoFluxo(db, conv, r.cprIdent, r.status, r.moeda, moeda, r.valor, hoje) -
                                   conv.RetornaBaixaConvertidaMoeda(moeda, r.cprIdent, false);
            const QString chave = r.tipolan + QChar(1) + r.tipo;
            auto it = porChave.constFind(chave);
            if (it == porChave.cend()) {
                it = porChave.insert(chave, abertos.size());
                abertos.push_back({r.tipolan, r.tipo, Currency()});
            }
            abertos[*it].aberto += valor;
        }
    } else {
        abertos = LeAbertosPorTipoLan(db, p.filtro);
    }
    if (p.progresso) p.progresso(int(tipos.size()) + 1, total);

    std::vector<LinhaFluxoDet> linhas = SomaPorTipoLan(tipos, abertos, p.moeda.trimmed());
    // The sides are tested apart, not netted: 50 payable against 50 receivable keeps its row.
    std::erase_if(linhas, [](const LinhaFluxoDet& l) { return l.Pagar.isZero() && l.Receber.isZero(); });
    InsereFluxoDet(db, linhas);
    if (p.progresso) p.progresso(total, total);
    t.commit();
}

QString TipoExtFluxoDet(const QString& codigo, const QString& descricao)
{
    // "1.01" and "1.01." both give level 1, eight blanks; "1." gives level 0.
    int nivel = int(codigo.count(QLatin1Char('.')));
    if (codigo.endsWith(QLatin1Char('.'))) --nivel;
    return QString(std::max(nivel, 0) * 8, QLatin1Char(' ')) + descricao;
}

} // namespace lavrix::finance_reports
