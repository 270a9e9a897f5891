#pragma once

namespace common {

// Ending the program at once: no question, nothing saved, every window closed.
// After calling it a handler returns without doing anything more.
class ProgramControl
{
public:
    virtual ~ProgramControl() = default;
    virtual void endProgram() = 0;
    virtual void beep() = 0;
};

class QtProgramControl : public ProgramControl
{
public:
    void endProgram() override;
    void beep() override;
};

// Records the calls: for tests.
class RecordingProgramControl : public ProgramControl
{
public:
    void endProgram() override { ++endCount; }
    void beep() override { ++beepCount; }
    int endCount = 0;
    int beepCount = 0;
};

} // namespace common
