#pragma once
// The general apportionment of receivable projects (the hour-apportionment
// screen's GeraRateioProjeto), which the fee-contract subsystem installs at
// start. The parameters screen recalculates whole projects through it;
// callers use requireService<RateioProjetos>(), which tells the user the
// function is not available while none is installed.
namespace lavrix::core {

class RateioProjetos {
public:
    virtual ~RateioProjetos() = default;
    // Regenerates the general apportionment of the project (Id_Projeto of
    // Rirod_ProjetosCPR); receivable 0: every receivable of the project.
    // Shows no message; database errors reach the caller.
    virtual void GeraRateioProjeto(int idProjeto, int cpr) = 0;
};

} // namespace lavrix::core
