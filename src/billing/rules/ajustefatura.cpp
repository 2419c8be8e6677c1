/*
 * Holds the invoicing settings that differ by installation as a table of profile names and
 * AjusteFatura values. Each row starts from the struct's defaults and sets only what differs.
 * ajusteFatura looks a profile up in the table, which is built on the first call and then shared
 * by later ones.
 */
#include "billing/rules/ajustefatura.h"

#include <vector>

namespace lavrix::billing {

namespace {

// Starting point for the profiles that preset the ISSQN note; callers add their other differences
// to the returned value.
AjusteFatura ajusteIss()
{
    AjusteFatura a;
    a.textoIss = true;
    return a;
}

const std::vector<core::LinhaAjustePerfil<AjusteFatura>>& tabelaAjusteFatura()
{
    // A function-local static is initialised once, even if several threads make the first call
    // together.
    static const std::vector<core::LinhaAjustePerfil<AjusteFatura>> tabela = [] {
        std::vector<core::LinhaAjustePerfil<AjusteFatura>> t;
        AjusteFatura quillon;
        quillon.rodapeArial = true;
        t.push_back({"QuillonSP", quillon});
        t.push_back({"QuillonBH", quillon});
        AjusteFatura tobrin;
        tobrin.filtroTipoContrato = true;
        tobrin.agrupaConta = true;
        tobrin.semValorHora = true;
        t.push_back({"Tobrin", tobrin});
        AjusteFatura lodrim;
        lodrim.agrupaPasta = true;
        t.push_back({"Lodrim", lodrim});
        AjusteFatura lumor;
        lumor.exibeAdvogado = true;
        t.push_back({"Lumor", lumor});
        AjusteFatura drovin;
        drovin.inglesRetencaoReais = true;
        drovin.clienteIgual = true;
        t.push_back({"Drovin", drovin});
        AjusteFatura elbrin;
        elbrin.contaSoDescricao = true;
        t.push_back({"Elbrin", elbrin});
        AjusteFatura zeph;
        zeph.obsCalculada = true;
        zeph.geracaoObsContrato = true;
        t.push_back({"Zeph", zeph});
        // The Ulmo profiles differ in small ways. BH and SP number from the sequence, and only BH
        // takes the bank as bearer. BSB and RIO keep the ISSQN note but number by date and time,
        // while Ulmo and Ulmo-ES do the same without the note.
        AjusteFatura ulmoBH = ajusteIss();
        ulmoBH.nossoNumero = NossoNumeroGeracao::Sequencia;
        ulmoBH.geracaoPortadorBanco = true;
        t.push_back({"Ulmo-BH", ulmoBH});
        AjusteFatura ulmoSP = ajusteIss();
        ulmoSP.nossoNumero = NossoNumeroGeracao::Sequencia;
        t.push_back({"Ulmo-SP", ulmoSP});
        AjusteFatura ulmoIss = ajusteIss();
        ulmoIss.nossoNumero = NossoNumeroGeracao::DataHora;
        for (const char* p : {"Ulmo-BSB", "Ulmo-RIO"}) t.push_back({p, ulmoIss});
        t.push_back({"Kestrin", ajusteIss()});
        AjusteFatura ulmo;
        ulmo.nossoNumero = NossoNumeroGeracao::DataHora;
        for (const char* p : {"Ulmo", "Ulmo-ES"}) t.push_back({p, ulmo});
        AjusteFatura orvane;
        orvane.geracaoClienteDoFiltro = true;
        orvane.geracaoSemObs = true;
        orvane.geracaoNotaDaFatura = true;
        t.push_back({"Orvane", orvane});
        AjusteFatura marvik;
        marvik.listaNaoRevisadas = true;
        marvik.acessoProprio = true;
        t.push_back({"Marvik", marvik});
        return t;
    }();
    return tabela;
}

} // namespace

// Returned by value, so a caller may alter its settings without touching the shared table.
AjusteFatura ajusteFatura(const QString& perfil) { return core::AjusteDoPerfil(tabelaAjusteFatura(), perfil); }

// The text begins with a blank. The profile is not checked here; textoIss tells a caller whether
// the note applies.
QString textoFaturaIss()
{
    return QStringLiteral(" ISSQN recolhido por número de profissionais liberais conforme legislação em vigor. Dispensado de retenção.");
}

} // namespace lavrix::billing
