#pragma once
// TdmRelatorios: the data module behind the report screens (the report
// generator, its customer variant, the statistics screen). One instance for
// the run (dmRelatorios()); each screen calls Inicia when it is created and
// Encerra when it closes.
//  - The report connection: a second connection to the session's database,
//    opened from the program's connection with the same parameters (no
//    connection text holding a password is ever built), used in the main
//    thread for the large result sets of the prints.
//  - The look-up lists of the filter controls, on the program's connection.
//  - The session's field catalogues, with the installation's captions.
//  - The general data sets the print routines fill (AbreConjunto).
#include "platform/db/database.h"
#include "reports/data/catalogos.h"
#include "reports/data/conjuntosrelatorio.h"
#include "reports/data/listasrelatorio.h"
#include "reports/rules/legendascatalogos.h"

#include <QHash>
#include <optional>

namespace lavrix::reports {

class TdmRelatorios {
public:
    // Opens the report connection and reads every list and catalogue. A
    // failure is not caught: the calling screen is not created.
    void Inicia();
    // Closes the lists and the report connection.
    void Encerra();
    bool aberto() const { return m_aberto; }
    // Reads the lists again on the program's connection (a registry saved).
    void LeListas();

    // The report connection (open between Inicia and Encerra).
    db::Database& conexao() { return m_conexao; }

    const CatalogosRelatorio& catalogos() const { return m_catalogos; }
    const Catalogo& catalogo(VisaoRelatorio visao) const { return m_catalogos[visao]; }

    // The lists read by Inicia.
    const QList<AdvogadoLista>& qryAdvogado() const { return m_advogados; }
    const QList<CodMovLista>& qryCodMov() const { return m_codMov; }
    const QList<ComarcaLista>& qryComarca() const { return m_comarcas; }
    const QList<ItemLista>& lista(ListaRelatorio lista) const;
    // The parameterised lists, read on each call with the value bound.
    QList<ContaClienteLista> qryContaCliente(const QString& cli);
    QList<LitisLista> qryLitis(const QString& cli);
    QList<AssinanteLista> qryAssinante(const QString& codigo);

    // A general data set from a print routine's statement, on the report
    // connection, with its captions and computed values (to dataCorrecao;
    // invalid: today).
    ConjuntoRelatorio AbreConjunto(ConjuntoGeral conjunto, const QString& sql, const db::Params& params = {},
                                   const QDate& dataCorrecao = {});

    // The caption settings Inicia applies: the installation, the value
    // captions after core::Labels() and the free fields' names.
    static AjustesLegendas ajustesDaSessao(db::Database& principal);

private:
    bool m_aberto = false;
    db::Database m_conexao;
    CatalogosRelatorio m_catalogos;
    QList<AdvogadoLista> m_advogados;
    QList<CodMovLista> m_codMov;
    QList<ComarcaLista> m_comarcas;
    QHash<int, QList<ItemLista>> m_listas;
};

// The run's instance.
TdmRelatorios& dmRelatorios();

} // namespace lavrix::reports
