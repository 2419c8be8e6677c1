/*
 * Builds one table from installation profile to behaviour flags and answers lookups from it,
 * falling back to a default-constructed behaviour. The table is built on the first lookup and is
 * constant afterwards. A second function decides the copy-while-typing rule straight from the
 * profile name, so a new profile may need a change in both places.
 */
#include "expenses/rules/perfisdebite.h"

#include <QHash>

namespace lavrix::expenses {

namespace {

// Keys must be written in upper case, because the lookup upper-cases the profile before searching;
// a key such as "Pirk" would never be found.
QHash<QString, ComportamentoDebite> montaPerfisDebite()
{
    QHash<QString, ComportamentoDebite> t;
    for (const char* q : {"QUILLONSP", "QUILLONBH", "QUILLONRJ"}) {
        ComportamentoDebite c;
        c.advogadoDoUsuarioAoInserir = true;
        c.setorSempreDoAdvogado = true;
        c.setorSomenteComP5E5 = true;
        // True for QUILLONSP and QUILLONBH, false for QUILLONRJ; the other flags are common to the
        // three.
        c.renomeiaEmpreendimento = QLatin1String(q) != QLatin1String("QUILLONRJ");
        t.insert(QString::fromLatin1(q), c);
    }
    {
        ComportamentoDebite c;
        c.semSetorDoAdvogado = true;
        c.setorFixoNovo = QStringLiteral("01.11");
        c.contaSemSetor = true;
        c.setorDesabilitado = true;
        t.insert(QStringLiteral("ORVANE"), c);
    }
    {
        ComportamentoDebite c;
        c.contaSemSetor = true;
        c.modelo = ModeloDescricaoDebite::Zorvic;
        c.textoPastaZorvic = true;
        t.insert(QStringLiteral("ZORVIC"), c);
    }
    {
        ComportamentoDebite c;
        c.modelo = ModeloDescricaoDebite::Nenhum;
        c.mantemDescricaoAoPreencherPasta = true;
        c.trocaClienteAbrell = true;
        t.insert(QStringLiteral("LUMOR"), c);
    }
    {
        ComportamentoDebite c;
        c.modeloInserir = QStringLiteral("Processo: \rOutra(s) Parte(s): \rVara: \rTribunal/Local:  \rComarca: \rTarefa: \r");
        t.insert(QStringLiteral("BEXMOR"), c);
    }
    // Each call starts from the defaults and inserts a whole entry. A second call with the same
    // name would replace the first one, so all differences of a profile belong in one lambda.
    auto um = [&t](const char* nome, auto muda) {
        ComportamentoDebite c;
        muda(c);
        t.insert(QString::fromLatin1(nome), c);
    };
    um("LODRIM", [](ComportamentoDebite& c) {
        c.destacaClienteExterior = true;
        c.setoresTodosPorCodigo = true;
    });
    um("MERROW", [](ComportamentoDebite& c) { c.legendasResponsavel = true; });
    um("ELBRIN", [](ComportamentoDebite& c) { c.imprimeDescricaoConta = true; });
    um("VELDEN", [](ComportamentoDebite& c) { c.listagemSimples = true; });
    um("ZEPH", [](ComportamentoDebite& c) { c.comNumeroProprio = true; });
    um("MERVOT", [](ComportamentoDebite& c) {
        c.statusRestrito = true;
        c.advogadoProprioNoFiltro = true;
    });
    um("PIRK", [](ComportamentoDebite& c) { c.periodoSeteDias = true; });
    um("ULMO-SP", [](ComportamentoDebite& c) { c.reabreDataRetroativa = true; });
    um("ULMO-RIO", [](ComportamentoDebite& c) { c.reabreDataRetroativa = true; });
    um("SARVEK", [](ComportamentoDebite& c) { c.apagarSarvek = true; });
    um("ERLUM", [](ComportamentoDebite& c) {
        c.copiaValoresAoSair = true;
        c.confirmaAlteracao = true;
    });
    // PELLOR also gets true from CopiaValorAdvAoDigitar, whereas ERLUM copies only through this
    // flag.
    um("PELLOR", [](ComportamentoDebite& c) {
        c.copiaValoresAoSair = true;
        c.perguntaSolicitanteConta = true;
    });
    um("ABRELL", [](ComportamentoDebite& c) { c.trocaClienteAbrell = true; });
    return t;
}

} // namespace

// The reference points into static data that is never modified after construction, so callers may
// keep it while the program runs. Blanks around the name are ignored.
const ComportamentoDebite& ComportamentoDebiteDaInstalacao(const QString& instalacao)
{
    static const QHash<QString, ComportamentoDebite> tabela = montaPerfisDebite();
    static const ComportamentoDebite padrao;
    const auto it = tabela.constFind(instalacao.trimmed().toUpper());
    return it == tabela.constEnd() ? padrao : *it;
}

// The prefix test takes in any name starting with ULMO, also ones without a table entry. "ulmo-sp"
// gives true, "ULMO-BH" false.
bool CopiaValorAdvAoDigitar(const QString& instalacao)
{
    const QString i = instalacao.trimmed().toUpper();
    return i == QLatin1String("PELLOR") || (i.startsWith(QLatin1String("ULMO")) && i != QLatin1String("ULMO-BH"));
}

} // namespace lavrix::expenses
