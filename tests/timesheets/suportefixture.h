#pragma once
// A support-desk database of the test's engine, separate from the firm's:
// the tables and columns the import reads, and a helper adding one billable
// progress entry.
#include "support/dbtest.h"

#include <QDateTime>
#include <memory>

namespace lavrix::test {

class BaseSuporte {
public:
    explicit BaseSuporte(db::Engine engine) : m_base(std::make_unique<TestDatabase>(engine, false)), m_db(m_base->connect())
    {
        m_db.exec("CREATE TABLE kelto_AndamentosDosPedidos (Codigo INTEGER PRIMARY KEY, CodPedido INTEGER, CodUsuario INTEGER, "
                  "Data TIMESTAMP, Descricao TEXT, DataInicio TIMESTAMP, DataFim TIMESTAMP, Tipo VARCHAR(1), Migrado SMALLINT, "
                  "RAT SMALLINT, Projeto VARCHAR(30), TipoServico SMALLINT)");
        m_db.exec("CREATE TABLE kelto_pedidos (Codigo INTEGER PRIMARY KEY, codcliente INTEGER, CodDepSup INTEGER, Solicitante VARCHAR(50))");
        m_db.exec("CREATE TABLE Geral_pessoas (codpessoa INTEGER PRIMARY KEY, nome VARCHAR(50), Keltjur_advogado VARCHAR(15))");
        m_db.exec("CREATE TABLE Kelto_clientesdoclienteskelt (Codigo INTEGER PRIMARY KEY, Keltjur_codcliente VARCHAR(15))");
        m_db.exec("CREATE TABLE Kelto_departamentos (Codigo INTEGER PRIMARY KEY, Keltjur_setor VARCHAR(10))");
        m_db.exec("INSERT INTO Geral_pessoas VALUES (1, 'Ana Souza', 'ANA'), (2, 'Sem Advogado', NULL)");
        m_db.exec("INSERT INTO Kelto_clientesdoclienteskelt VALUES (10, 'C1'), (11, NULL), (12, 'C3')");
        m_db.exec("INSERT INTO Kelto_departamentos VALUES (20, '1.2')");
    }

    // One billable progress entry of a request of that client (client 11:
    // none) by that person; the request is made when new.
    void andamento(int codigo, int pedido, int cliente, int pessoa, const QDateTime& inicio, const QDateTime& fim,
                   const QVariant& tipoServico = {}, int departamento = 0)
    {
        if (m_db.scalar("SELECT COUNT(*) FROM kelto_pedidos WHERE Codigo = :p", {{"p", pedido}}).toInt() == 0)
            m_db.exec("INSERT INTO kelto_pedidos VALUES (:p, :c, :d, 'Rui')",
                      {{"p", pedido}, {"c", cliente}, {"d", departamento == 0 ? QVariant() : QVariant(departamento)}});
        m_db.exec("INSERT INTO kelto_AndamentosDosPedidos (Codigo, CodPedido, CodUsuario, Data, Descricao, DataInicio, DataFim, "
                  "Tipo, Migrado, RAT, Projeto, TipoServico) VALUES (:c, :p, :u, :i, 'Atendimento', :i, :f, 'A', 0, 1, NULL, :t)",
                  {{"c", codigo}, {"p", pedido}, {"u", pessoa}, {"i", inicio}, {"f", fim}, {"t", tipoServico}});
    }
    int migrados() { return m_db.scalar("SELECT COUNT(*) FROM kelto_AndamentosDosPedidos WHERE Migrado = 1").toInt(); }
    db::Database& db() { return m_db; }

private:
    std::unique_ptr<TestDatabase> m_base;
    db::Database m_db;
};

} // namespace lavrix::test
